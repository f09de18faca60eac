#pragma once
// The settings every control has: ID, name, label, help text, offsets, the bindings
// of its four edges and its list of alignments, each edited in CAlignmentDlg. The
// dialog works on copies; StoreSettings hands them to the control's settings, which
// its caller does only when the user confirmed the dialog.

#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "PNFC/UI/PNDialog.h"

namespace Formwright {
class CCommonControl;
}

namespace Formwright::UI {

class CCommonSettingsDialog : public PNFC::PNUI::PNDialog {
 public:
  // The control is not owned; it may be null.
  CCommonSettingsDialog(CCommonControl* control, CControlData* data);
  ~CCommonSettingsDialog() override;

  void StoreSettings(CControlData* data) const;
  // Shows the alignments anew, with the row selected (-1 for none).
  void FillAlignmentList(long rowToSelect);

  bool CreateDialogLayout() override;
  void OnDDXInitialize() override;
  void OnUpdateUI() override;
  void OnInizializeContent() override;
  // OK is refused while the ID lies past what generated code can hold.
  void OnOKPressed() override;
  void OnUnreadableNumbers(const std::vector<long>& controlIDs) override;
  DEFINE_EVENT_DISPATH_MAP;

  void OnAddAlignment(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnEditAlignment(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnDeleteAlignment(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnMoveAlignmentUp(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnMoveAlignmentDown(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);

 private:
  PNFC::PNUI::PNListBrowserCtrl& Alignments();
  long SelectedRow();
  bool IsEntry(long row) const { return row >= 0 && row < static_cast<long>(alignments_.size()); }

  long ID_ = 0;
  TXString name_;
  TXString label_;
  TXString helpText_;
  TXString horzOffset_;
  TXString vertOffset_;
  short bindLeft_ = 0;
  short bindRight_ = 0;
  short bindTop_ = 0;
  short bindBottom_ = 0;
  CCommonControl* control_ = nullptr;
  AlignmentList alignments_;
};

}  // namespace Formwright::UI
