#pragma once
// The set-up branch of the test script's event handler: what brings every control into
// its designed initial state when the dialog opens. Disabled and hidden controls, the
// check state of check boxes, radio buttons and their groups, the choices of list boxes
// and pop-ups, the columns and rows of list browsers, the pane a swap control shows.
// Walked over the controls by ID; the control's class picks its visit.
//
// Writes only in pass 1, and a walk ends the pass, so a further walk writes nothing
// unless the pass is set again.

#include <cstdint>

#include "PNFC/Strings/TXString.h"
#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/CUniformControlVisitor.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/IElementsListener.h"

namespace PLSExporter {

class CPLSHandlerExporter : public Formwright::IElementsListener, public CodeWriting::CUniformControlVisitor {
 public:
  // The pass that writes the set-up branch.
  static constexpr int32_t kSetupPass = 1;

  CPLSHandlerExporter(CodeWriting::CGeneratedLines* lines, const CodeWriting::SExportContext* context);

  void SetPass(int32_t pass) { pass_ = pass; }

  void OnBegin() override;
  void OnEnd() override;
  void OnElement(Formwright::CFWControl* control) override;

  // The control's constant; for the left control the item ID Planora gives it.
  TXString MakeItemID(const Formwright::CControlData& data) const;
  // Disables and hides the control as its settings say; first for every type.
  void WriteItemState(const Formwright::CControlData& data);

  // Every type without a state of its own.
  void VisitAny(Formwright::CControlData* data) override;
  void VisitCheckBox(Formwright::CControlData* data) override;
  void VisitThreeStateCheckBox(Formwright::CControlData* data) override;
  void VisitRadioButton(Formwright::CControlData* data) override;
  void VisitCheckGroup(Formwright::CControlData* data) override;
  void VisitRadioGroup(Formwright::CControlData* data) override;
  void VisitListBox(Formwright::CControlData* data) override;
  void VisitListBrowser(Formwright::CControlData* data) override;
  void VisitTextPopup(Formwright::CControlData* data) override;
  void VisitPullDownMenuGroup(Formwright::CControlData* data) override;
  void VisitSwapControl(Formwright::CControlData* data) override;

 private:
  void WriteCheckState(const Formwright::CControlData& data);
  void WriteChoices(const Formwright::CControlData& data);

  CodeWriting::CGeneratedLines* lines_;
  CodeWriting::CCodeNaming naming_;
  int32_t pass_ = 0;
};

}  // namespace PLSExporter
