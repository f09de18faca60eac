#pragma once
// The editor of the entries of a list box, a pop-up or a pull-down-menu group: entries
// added, changed, deleted and reordered. It reads the control's value when it is made
// and writes it only through StorePresentation, which its caller runs after OK.

#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "PNFC/UI/PNDialog.h"

namespace Formwright::UI {

class CListPresDlg : public PNFC::PNUI::PNDialog {
 public:
  explicit CListPresDlg(CControlData& data);
  ~CListPresDlg() override;

  // The value becomes the entries in the list-items format.
  void StorePresentation(CControlData& data) const;

  bool CreateDialogLayout() override;
  void OnDDXInitialize() override;
  void OnUpdateUI() override;
  void OnInizializeContent() override;
  void DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs) override;

 private:
  PNFC::PNUI::PNListBoxCtrl& List() { return *GetListBoxCtrlByID(kList); }
  // The selected entry, -1 when none.
  long Selected() { return List().GetSelectedItem(); }
  long Count() const { return static_cast<long>(items_.size()); }
  void OnAdd();
  void OnChange();
  void OnDelete();
  void OnMove(long from, long to);

  static constexpr long kList = 4;

  std::vector<TXString> items_;
};

}  // namespace Formwright::UI
