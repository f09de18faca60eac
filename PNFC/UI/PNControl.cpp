/*
 * Keeps an item's ID and its dialog pointer. DialogID takes the dialog's own control ID, so every
 * host call a wrapper makes depends on SetDialog having run first.
 */
#include "PNFC/UI/PNControl.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/UI/PNDialog.h"

namespace PNFC::PNUI {

PNControl::PNControl(long controlID) : controlID_(controlID) {}

PNControl::~PNControl() = default;

long PNControl::GetControlID() { return controlID_; }

void PNControl::ReservedHook1() {}

void PNControl::ReservedHook2() {}

bool PNControl::SetDialog(PNDialog* dialog) {
  dialog_ = dialog;
  return true;
}

void PNControl::SetControlText(const TXString& text) {
  HostSetItemText(gHostCallback, DialogID(), ItemID(), text.GetCountedString());
}

int32_t PNControl::DialogID() const { return dialog_ == nullptr ? 0 : static_cast<int32_t>(dialog_->GetControlID()); }

void PNControlsContainer::AddControl(PNControl* control) {
  if (dialog_ == nullptr || control == nullptr) return;
  // This container's item is named as the group and the control's ID as its first item. The dialog
  // registration passes false as given.
  HostSetFirstGroupItem(gHostCallback, DialogID(), ItemID(), static_cast<int32_t>(control->GetControlID()));
  dialog_->RegisterControl(control, false);
}

}  // namespace PNFC::PNUI
