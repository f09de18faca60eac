// The dialog's layout: creating it, placing items in it, and the items' common state.
#include "PNFC/Host/HostServices.h"
#include "PNFC/UI/PNDialog.h"

namespace PNFC::PNUI {

namespace {

// Narrows a control's long ID to the 32-bit item number that Planora's calls take.
int32_t IdOf(PNControl* control) { return static_cast<int32_t>(control->GetControlID()); }

}  // namespace

// Either resizable flag selects the resizable layout. The new layout's ID is kept in controlID_
// even when verification fails, and the caller gets the verification result.
bool PNDialog::CreateEmptyDialogLayout(const TXString& title, const TXString& okText, const TXString& cancelText,
                                       bool hasHelp, bool widthResizable, bool heightResizable) {
  if (widthResizable || heightResizable)
    controlID_ = HostCreateResizableLayout(gHostCallback, title.GetCountedString(), hasHelp, okText.GetCountedString(),
                                           cancelText.GetCountedString(), widthResizable, heightResizable);
  else
    controlID_ = HostCreateLayout(gHostCallback, title.GetCountedString(), hasHelp, okText.GetCountedString(),
                                  cancelText.GetCountedString());
  return HostVerifyLayout(gHostCallback, static_cast<int32_t>(controlID_));
}

// The layout ID is kept whether or not the resource loads; only the returned verification tells
// which.
bool PNDialog::CreateDialogLayoutFromRsrc(short resourceID) {
  controlID_ = HostCreateLayoutFromRsrc(gHostCallback, resourceID);
  return HostVerifyLayout(gHostCallback, static_cast<int32_t>(controlID_));
}

// Makes the control the layout's first item, then registers it without handing over ownership; a
// null control changes nothing.
void PNDialog::AddControl(PNControl* control) {
  if (control == nullptr) return;
  HostSetFirstLayoutItem(gHostCallback, static_cast<int32_t>(controlID_), IdOf(control));
  RegisterControl(control, false);
}

// Places the control below the reference, offset by the given amounts; if either pointer is null,
// nothing is placed or registered. AddControlRight does the same to the right.
void PNDialog::AddControlBelow(PNControl* reference, PNControl* control, short horzOffset, short vertOffset) {
  if (reference == nullptr || control == nullptr) return;
  HostSetBelowItem(gHostCallback, static_cast<int32_t>(controlID_), IdOf(reference), IdOf(control), horzOffset,
                   vertOffset);
  RegisterControl(control, false);
}

void PNDialog::AddControlRight(PNControl* reference, PNControl* control, short horzOffset, short vertOffset) {
  if (reference == nullptr || control == nullptr) return;
  HostSetRightItem(gHostCallback, static_cast<int32_t>(controlID_), IdOf(reference), IdOf(control), horzOffset,
                   vertOffset);
  RegisterControl(control, false);
}

// The dialog's own ID serves as both layout and item, so the title is the layout's item text. The
// zeroed buffer gives an empty title if Planora writes nothing.
TXString PNDialog::GetTitle() {
  unsigned char buffer[256] = {0};
  HostGetItemText(gHostCallback, static_cast<int32_t>(controlID_), static_cast<int32_t>(controlID_), buffer);
  return TXString(buffer);
}

void PNDialog::SetTitle(const TXString& title) {
  HostSetItemText(gHostCallback, static_cast<int32_t>(controlID_), static_cast<int32_t>(controlID_),
                  title.GetCountedString());
}

void PNDialog::EnableOKButton(bool enable) { EnableControl(kOK, enable); }

void PNDialog::EnableCancelButton(bool enable) { EnableControl(kCancel, enable); }

void PNDialog::EnableControl(long controlID, bool enable) {
  HostEnableItem(gHostCallback, static_cast<int32_t>(controlID_), static_cast<int32_t>(controlID), enable);
}

void PNDialog::ShowControl(long controlID, bool show) {
  HostShowItem(gHostCallback, static_cast<int32_t>(controlID_), static_cast<int32_t>(controlID), show);
}

void PNDialog::SetControlHelpText(long controlID, const TXString& text) {
  HostSetHelpText(gHostCallback, static_cast<int32_t>(controlID_), static_cast<int32_t>(controlID),
                  text.GetCountedString());
}

// A rect Planora cannot report comes back all zero; reported 32-bit coordinates are narrowed to
// short.
SDialogRect PNDialog::GetDialogRect() {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  if (!HostGetLayoutDialogRect(gHostCallback, static_cast<int32_t>(controlID_), &left, &top, &right, &bottom))
    return SDialogRect{};
  return SDialogRect{static_cast<short>(top), static_cast<short>(left), static_cast<short>(bottom),
                     static_cast<short>(right)};
}

// Taken from the rect's top-left corner, so it is zero when the rect is unknown.
SDialogPoint PNDialog::GetDialogPosition() {
  const SDialogRect rect = GetDialogRect();
  return SDialogPoint{rect.top, rect.left};
}

void PNDialog::SetDialogPosition(short left, short top) {
  HostSetLayoutDialogPosition(gHostCallback, static_cast<int32_t>(controlID_), left, top);
}

// The caller's values seed the locals, so a size Planora leaves unwritten keeps them. Null
// pointers are allowed and only skip the write back.
void PNDialog::GetDialogSize(short* width, short* height) {
  int16_t w = width == nullptr ? 0 : *width;
  int16_t h = height == nullptr ? 0 : *height;
  HostGetLayoutDialogSize(gHostCallback, static_cast<int32_t>(controlID_), &w, &h);
  if (width != nullptr) *width = w;
  if (height != nullptr) *height = h;
}

void PNDialog::SetDialogSize(short width, short height) {
  HostSetLayoutDialogSize(gHostCallback, static_cast<int32_t>(controlID_), width, height);
}

}  // namespace PNFC::PNUI
