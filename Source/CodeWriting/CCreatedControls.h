#pragma once
// The controls generated code creates, the one view of the control tree every code
// writer walks. The layout script creates a control where a chain of first items, right
// and below neighbours from the root reaches it; the test script builds the dialog the
// same way, and the C++ class builds it from the layout script's resource. So a control
// no chain reaches is created by none of them, nor is one whose type no class serves
// (the tree holds no such control).
//
// Nothing is written for a control that is not created: its constant would name no
// item, and its texts, bindings, alignments, handler lines and members would address an
// item the dialog does not have. The writers therefore walk the controls through this
// view only, take the largest ID among the created controls for the string lists, and
// tell the user, once they have written, which controls they left out and why.

#include <cstdint>
#include <set>

#include "Source/CLayerTraverser.h"
#include "Source/IElementRelationsListener.h"
#include "Source/IElementsListener.h"

namespace Formwright {
class CControlData;
class CFWControl;
}  // namespace Formwright

namespace CodeWriting {

class CCreatedControls {
 public:
  // The tree must outlive the view.
  explicit CCreatedControls(Formwright::CLayerTraverser& tree);

  // The tree's walks: every control they reach is created.
  void TraverseElements(Formwright::IElementsListener* listener) { tree_.TraverseElements(listener); }
  void TraverseRelations(Formwright::IElementRelationsListener* listener) { tree_.TraverseRelations(listener); }
  // Every created control by ascending ID; nothing for a null listener.
  void TraverseByID(Formwright::IElementsListener* listener);

  Formwright::CFWControl* GetRootControl() const { return tree_.GetRootControl(); }
  // Whether a control of the tree is created.
  bool Creates(const Formwright::CFWControl* control) const;
  // The largest ID of a created control, compared as unsigned numbers; 0 without controls.
  uint32_t GetMaxControlID() const;

  // One critical alert naming every control of the layer left out, and why: its type is
  // unknown, or no chain reaches it. sentence says what was written without them;
  // nothing is shown when none was left out.
  void TellLeftOut(const char* sentence) const;

 private:
  Formwright::CLayerTraverser& tree_;
  std::set<const Formwright::CControlData*> unreached_;
};

}  // namespace CodeWriting
