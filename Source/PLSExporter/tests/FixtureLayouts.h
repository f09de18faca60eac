#pragma once
// The layouts of the golden files, laid out on the active layer of a test's stand-in.
//
// "every_type": one control of each of the 42 types in one column, each below the one
// before, an ID left out, the left control to the right of the first; a fixed-size
// dialog with its help texts after the labels, two tables added to the dialog's list,
// two variables, functions and precode.
//
// "containers": a tab control with two panes, a swap control with two panes and a
// group, with controls inside each; the left control as a right neighbour; a control
// no chain reaches (which the files therefore leave out); a name longer than 20
// characters; alignments in three groups; a dialog resizable in height with bindings,
// help texts in a list of their own, tables in lists of their own, no resource
// includes, the prefix "c".
//
// "empty": a layer without controls or settings.

#include "Source/PLSExporter/tests/PLSExportFixture.h"

namespace pls_test {

// What the exports of "containers" tell they left out.
inline constexpr const char* kContainersLeftOut = "control 21 \"Orphan\": no chain of neighbours reaches it.";
inline constexpr const char* kScriptLeftOut = "The script was written without these controls: ";

class FixtureLayoutTest : public PLSExportTest {
 protected:
  void LayOutEveryType();
  void LayOutContainers();
};

}  // namespace pls_test
