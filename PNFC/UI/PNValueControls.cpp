/*
 * Wraps three Planora dialog items: a colour button, a slider and a marker pop-up. Planora makes
 * all three through one creation service, told apart by a kind number. Each CreateControl attaches
 * the wrapper to its dialog first, because every later call sends DialogID() together with
 * ItemID(). The getters and setters then pass values through the host service for that kind, using
 * gHostCallback.
 */
#include "PNFC/UI/PNValueControls.h"

#include "PNFC/Host/HostServices.h"

namespace PNFC::PNUI {

namespace {

// Planora's kinds of its generic creation service.
constexpr int32_t kCreateColorButton = 2;
constexpr int32_t kCreateSlider = 3;
constexpr int32_t kCreateMarkerPopup = 8;

// This is the text argument for all three creations, and its only byte is zero.
const unsigned char kNoText[1] = {0};

}  // namespace

bool PNColorButtonCtrl::CreateControl(PNDialog* dialog) {
  SetDialog(dialog);
  // The result is true whatever the host does, so a creation the host refused is not seen here.
  HostCreateControl(gHostCallback, DialogID(), ItemID(), kCreateColorButton, kNoText, 0);
  return true;
}

Tools::CRGBColor PNColorButtonCtrl::GetColor() {
  Tools::CRGBColor color;
  // The host writes into color in place, and if it writes nothing the default-constructed value
  // comes back.
  HostGetColorButton(gHostCallback, DialogID(), ItemID(), &color);
  return color;
}

void PNColorButtonCtrl::SetColor(const Tools::CRGBColor& color) {
  // The colour's record goes by address, not the wrapper object.
  HostSetColorButton(gHostCallback, DialogID(), ItemID(), &color.Record());
}

bool PNSliderCtrl::CreateControl(PNDialog* dialog, long value) {
  SetDialog(dialog);
  // The host takes 32 bits, so the starting value must fit in int32_t.
  HostCreateControl(gHostCallback, DialogID(), ItemID(), kCreateSlider, kNoText, static_cast<int32_t>(value));
  return true;
}

long PNSliderCtrl::GetValue() {
  int32_t value = 0;
  // The value is read as int32_t and widened to long on return.
  HostGetSliderValue(gHostCallback, DialogID(), ItemID(), &value);
  return value;
}

void PNSliderCtrl::SetValue(long value) {
  HostSetSliderValue(gHostCallback, DialogID(), ItemID(), static_cast<int32_t>(value));
}

bool PNMarkerPopupCtrl::CreateControl(PNDialog* dialog) {
  SetDialog(dialog);
  HostCreateControl(gHostCallback, DialogID(), ItemID(), kCreateMarkerPopup, kNoText, 0);
  return true;
}

void PNMarkerPopupCtrl::GetMarker(SMarkerPopupValue& out) {
  // The host writes through an int16_t*, and short need not have that width, so the style goes
  // through a local that starts at the caller's value; the other fields are written in place, in
  // struct order.
  int16_t style = out.style;
  HostGetMarkerPopupValue(gHostCallback, DialogID(), ItemID(), &style, &out.byteA, &out.realA, &out.realB, &out.byteB,
                          &out.realC);
  out.style = style;
}

void PNMarkerPopupCtrl::SetMarker(const SMarkerPopupValue& value) {
  // The fields go out in the same order that GetMarker reads them.
  HostSetMarkerPopupValue(gHostCallback, DialogID(), ItemID(), value.style, value.byteA, value.realA, value.realB,
                          value.byteB, value.realC);
}

}  // namespace PNFC::PNUI
