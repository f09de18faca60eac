/*
 * Creates Planora's check boxes, radio buttons and their two group-box forms, each through its own
 * creation call. The on/off state of all four is read and written through one shared pair of
 * helpers.
 */
#include "PNFC/UI/PNStateControls.h"

#include "PNFC/Host/HostServices.h"

namespace PNFC::PNUI {

namespace {

// The one pair of operations that every item with an on/off state shares.
bool ReadState(int32_t dialog, int32_t item) {
  // Starts at 0, so an item Planora does not answer for reads as off; any nonzero byte reads as
  // on.
  uint8_t state = 0;
  HostGetBooleanItem(gHostCallback, dialog, item, &state);
  return state != 0;
}

void WriteState(int32_t dialog, int32_t item, bool state) { HostSetBooleanItem(gHostCallback, dialog, item, state); }

}  // namespace

// Each CreateControl ties the item to the dialog first and returns true whatever Planora does.
bool PNCheckButtonCtrl::CreateControl(PNDialog* dialog, const TXString& text) {
  SetDialog(dialog);
  HostCreateCheckBox(gHostCallback, DialogID(), ItemID(), text.GetCountedString());
  return true;
}
bool PNCheckButtonCtrl::GetState() { return ReadState(DialogID(), ItemID()); }
void PNCheckButtonCtrl::SetState(bool state) { WriteState(DialogID(), ItemID(), state); }

bool PNRadioButtonCtrl::CreateControl(PNDialog* dialog, const TXString& text) {
  SetDialog(dialog);
  HostCreateRadioButton(gHostCallback, DialogID(), ItemID(), text.GetCountedString());
  return true;
}
bool PNRadioButtonCtrl::GetState() { return ReadState(DialogID(), ItemID()); }
void PNRadioButtonCtrl::SetState(bool state) { WriteState(DialogID(), ItemID(), state); }

// The two group boxes are containers rather than plain controls and take a frame flag at creation.
bool PNCheckGroupBoxCtrl::CreateControl(PNDialog* dialog, const TXString& text, bool hasFrame) {
  SetDialog(dialog);
  HostCreateCheckBoxGroupBox(gHostCallback, DialogID(), ItemID(), text.GetCountedString(), hasFrame);
  return true;
}
bool PNCheckGroupBoxCtrl::GetState() { return ReadState(DialogID(), ItemID()); }
void PNCheckGroupBoxCtrl::SetState(bool state) { WriteState(DialogID(), ItemID(), state); }

bool PNRadioGroupBoxCtrl::CreateControl(PNDialog* dialog, const TXString& text, bool hasFrame) {
  SetDialog(dialog);
  HostCreateRadioButtonGroupBox(gHostCallback, DialogID(), ItemID(), text.GetCountedString(), hasFrame);
  return true;
}
bool PNRadioGroupBoxCtrl::GetState() { return ReadState(DialogID(), ItemID()); }
void PNRadioGroupBoxCtrl::SetState(bool state) { WriteState(DialogID(), ItemID(), state); }

}  // namespace PNFC::PNUI
