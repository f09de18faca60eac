#pragma once
// The settings of one export, shared by a code writer and every listener it runs over
// the control tree. A record of options only: it holds no behaviour, so what a listener
// writes follows from the tree and these values alone.

#include "Formwright/LayoutData/CLayoutData.h"

namespace CodeWriting {

class CGeneratedNames;

struct SExportContext {
  // Creation statements fetch control texts with GetStr; no writer turns this off.
  bool fTextsFromStringList = true;
  // The active layer's layout settings, loaded and normalised before anything is written.
  Formwright::CLayoutData fLayout;
  // Set by the test-script writer only: its labels and help texts become random texts.
  bool fRandomTexts = false;
  // The names the file being composed declares (CCodeNaming claims them); none outside
  // a composition.
  CGeneratedNames* fNames = nullptr;
};

}  // namespace CodeWriting
