#pragma once
// The dialog that edits one alignment entry of a control: its group, the edge it
// lines up along and whether it resizes or moves.

#include "Formwright/ControlData/SAlignmentEntry.h"
#include "PNFC/UI/PNDialog.h"

namespace Formwright::UI {

class CAlignmentDlg : public PNFC::PNUI::PNDialog {
 public:
  explicit CAlignmentDlg(const SAlignmentEntry& entry);
  ~CAlignmentDlg() override;

  // Writes the edited group, edge and mode into the entry.
  void GetEntry(SAlignmentEntry& entry) const;

  bool CreateDialogLayout() override;
  void OnDDXInitialize() override;
  void OnUpdateUI() override;
  void OnInizializeContent() override;
  void DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs) override;

 private:
  TXString group_;
  short edge_ = 0;
  short mode_ = 0;
};

}  // namespace Formwright::UI
