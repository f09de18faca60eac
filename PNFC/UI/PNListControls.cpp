/*
 * Creates Planora's pull-down menus and list boxes and manages their items. Adding, selecting and
 * counting go through the shared ChoiceItems helpers, while the list box deletes through Planora's
 * choice-removal calls directly.
 */
#include "PNFC/UI/PNListControls.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Host/HostServicesOperation.h"
#include "PNFC/UI/ChoiceItems.h"

namespace PNFC::PNUI {

bool PNPullDownMenuCtrl::CreateControl(PNDialog* dialog, short width) {
  SetDialog(dialog);
  HostCreatePulldownMenu(gHostCallback, DialogID(), ItemID(), width);
  return true;
}

// Forwards both values, narrowed to 32 bits, to the pull-down member of Planora's host services
// table.
void PNPullDownMenuCtrl::InvokeHostPulldownService(long first, long second) {
  Host::CallHostServices(&Planora::IHostServicesOps::pulldownMenuService, DialogID(), ItemID(),
                         static_cast<int32_t>(first), static_cast<int32_t>(second));
}

void PNPullDownMenuCtrl::AddItem(const TXString& text, short index) {
  ChoiceItems::Add(DialogID(), ItemID(), text, index);
}
void PNPullDownMenuCtrl::SelectItem(short index) { ChoiceItems::Select(DialogID(), ItemID(), index); }
short PNPullDownMenuCtrl::GetSelectedItem() { return ChoiceItems::Selected(DialogID(), ItemID()); }

bool PNListBoxCtrl::CreateControl(PNDialog* dialog, short width, short height) {
  SetDialog(dialog);
  HostCreateListBox(gHostCallback, DialogID(), ItemID(), width, height);
  return true;
}

void PNListBoxCtrl::AddItem(const TXString& text, short index) { ChoiceItems::Add(DialogID(), ItemID(), text, index); }
void PNListBoxCtrl::DeleteItem(short index) { HostRemoveChoice(gHostCallback, DialogID(), ItemID(), index); }
void PNListBoxCtrl::DeleteAllItems() { HostRemoveAllChoices(gHostCallback, DialogID(), ItemID()); }
short PNListBoxCtrl::GetItemCount() { return ChoiceItems::Count(DialogID(), ItemID()); }
void PNListBoxCtrl::SelectItem(short index) { ChoiceItems::Select(DialogID(), ItemID(), index); }
short PNListBoxCtrl::GetSelectedItem() { return ChoiceItems::Selected(DialogID(), ItemID()); }

// The selection is read before the delete. The text is then reinserted at the same index and
// reselected only if it was the selected one: with item 2 selected, SetItemText(2, ...) leaves
// item 2 selected under its new text.
void PNListBoxCtrl::SetItemText(short index, const TXString& text) {
  const short selected = GetSelectedItem();
  DeleteItem(index);
  AddItem(text, index);
  if (index == selected) HostSelectChoice(gHostCallback, DialogID(), ItemID(), index, true);
}

}  // namespace PNFC::PNUI
