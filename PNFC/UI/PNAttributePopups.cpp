/*
 * Each pop-up wrapper first stores its dialog, then asks the host to create the pop-up at the
 * wrapper's dialog and item IDs. Creation always reports true. Getters and setters call the host's
 * choice services for that same item. RGB colours cross as palette indexes: IndexOf converts a
 * colour before a set, and ColorOf converts an index back after a get. The colour pop-up and the
 * pattern pop-up's foreground and background both make that round trip, while the custom colour
 * pop-up passes indexes untouched.
 */
#include "PNFC/UI/PNAttributePopups.h"

#include "PNFC/Host/HostServices.h"

namespace PNFC::PNUI {

namespace {

// Colour pop-ups are made as wide as Planora makes them.
constexpr int32_t kPlanoraWidth = -1;

// The index starts at 0 and is returned unchanged if the host writes nothing.
int16_t IndexOf(const Tools::CRGBColor& color) {
  int16_t index = 0;
  HostRGBToColorIndex(gHostCallback, &color.Record(), &index);
  return index;
}

// A default-constructed CRGBColor comes back if the host leaves it unchanged.
Tools::CRGBColor ColorOf(int16_t index) {
  Tools::CRGBColor color;
  HostColorIndexToRGB(gHostCallback, index, &color);
  return color;
}

}  // namespace

// SetDialog must come first, because DialogID reads the stored dialog and gives 0 without one.
bool PNColorPopupCtrl::CreateControl(PNDialog* dialog) {
  SetDialog(dialog);
  HostCreateColorPopup(gHostCallback, DialogID(), ItemID(), kPlanoraWidth);
  return true;
}

Tools::CRGBColor PNColorPopupCtrl::GetColor() {
  int16_t index = 0;
  HostGetColorPopupChoice(gHostCallback, DialogID(), ItemID(), &index);
  return ColorOf(index);
}

void PNColorPopupCtrl::SetColor(const Tools::CRGBColor& color) {
  HostSetColorPopupChoice(gHostCallback, DialogID(), ItemID(), IndexOf(color));
}

// This makes the same host call as PNColorPopupCtrl; only the accessors differ, trading indexes
// instead of RGB colours.
bool PNColorPopupCustomCtrl::CreateControl(PNDialog* dialog) {
  SetDialog(dialog);
  HostCreateColorPopup(gHostCallback, DialogID(), ItemID(), kPlanoraWidth);
  return true;
}

short PNColorPopupCustomCtrl::GetColorIndex() {
  int16_t index = 0;
  HostGetColorPopupChoice(gHostCallback, DialogID(), ItemID(), &index);
  return index;
}

void PNColorPopupCustomCtrl::SetColorIndex(short colorIndex) {
  HostSetColorPopupChoice(gHostCallback, DialogID(), ItemID(), colorIndex);
}

bool PNPatternPopupCtrl::CreateControl(PNDialog* dialog) {
  SetDialog(dialog);
  HostCreatePatternPopup(gHostCallback, DialogID(), ItemID());
  return true;
}

void PNPatternPopupCtrl::GetPattern(short& index, Tools::CRGBColor& foreground, Tools::CRGBColor& background) {
  // The caller's index is passed in as the starting value, so it survives if the host writes
  // nothing. The colour indexes start at 0 and go through ColorOf either way.
  int16_t pattern = index;
  int16_t foregroundIndex = 0;
  int16_t backgroundIndex = 0;
  HostGetPatternPopupChoice(gHostCallback, DialogID(), ItemID(), &pattern, &foregroundIndex, &backgroundIndex);
  index = pattern;
  foreground = ColorOf(foregroundIndex);
  background = ColorOf(backgroundIndex);
}

void PNPatternPopupCtrl::SetPattern(short index, const Tools::CRGBColor& foreground,
                                    const Tools::CRGBColor& background) {
  // Both colours are converted to palette indexes before the call, one host lookup each.
  const int16_t foregroundIndex = IndexOf(foreground);
  const int16_t backgroundIndex = IndexOf(background);
  HostSetPatternPopupChoice(gHostCallback, DialogID(), ItemID(), index, foregroundIndex, backgroundIndex);
}

bool PNLineAttributePopupCtrl::CreateControl(PNDialog* dialog) {
  SetDialog(dialog);
  HostCreateLineAttributePopup(gHostCallback, DialogID(), ItemID());
  return true;
}

void PNLineAttributePopupCtrl::GetLineAttributes(short& style, short& weight) {
  // As in GetPattern, the caller's style and weight are the starting values, so they stay as they
  // were if the host leaves them.
  int16_t lineStyle = style;
  int16_t lineWeight = weight;
  HostGetLineAttributes(gHostCallback, DialogID(), ItemID(), &lineStyle, &lineWeight);
  style = lineStyle;
  weight = lineWeight;
}

void PNLineAttributePopupCtrl::SetLineAttributes(short style, short weight) {
  HostSetLineAttributes(gHostCallback, DialogID(), ItemID(), style, weight);
}

bool PNLineStylePopupCtrl::CreateControl(PNDialog* dialog) {
  SetDialog(dialog);
  HostCreateLineStylePopup(gHostCallback, DialogID(), ItemID());
  return true;
}

short PNLineStylePopupCtrl::GetLineStyle() {
  int16_t style = 0;
  HostGetLineStyleChoice(gHostCallback, DialogID(), ItemID(), &style);
  return style;
}

void PNLineStylePopupCtrl::SetLineStyle(short style) {
  HostSetLineStyleChoice(gHostCallback, DialogID(), ItemID(), style);
}

bool PNLineWeightPopupCtrl::CreateControl(PNDialog* dialog) {
  SetDialog(dialog);
  HostCreateLineWeightPopup(gHostCallback, DialogID(), ItemID());
  return true;
}

short PNLineWeightPopupCtrl::GetLineWeight() {
  int16_t weight = 0;
  HostGetLineWeightChoice(gHostCallback, DialogID(), ItemID(), &weight);
  return weight;
}

void PNLineWeightPopupCtrl::SetLineWeight(short weight) {
  HostSetLineWeightChoice(gHostCallback, DialogID(), ItemID(), weight);
}

}  // namespace PNFC::PNUI
