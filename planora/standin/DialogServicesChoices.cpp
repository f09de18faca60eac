// The dialog services of choices: the choices of menus, lists and pop-ups, and the
// colour, pattern, line attribute and marker pop-ups.

#include "planora/contract/Services.h"
#include "planora/standin/DialogServiceFamilies.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace Svc = Planora::Services;

namespace {

using K = ItemKind;

// ---- Choices ----------------------------------------------------------------------

constexpr std::initializer_list<ItemKind> kChoiceKinds = {K::kPulldownMenu, K::kListBox, K::kClassPopup};

// A pop-up always shows a choice: its first choice is selected as it arrives.
bool SelectsFirstChoice(ItemKind kind) { return kind == K::kPulldownMenu || kind == K::kClassPopup; }

void PN_CDECL ServeAddChoice(int32_t dialog, int32_t item, const unsigned char* text, int32_t index) {
  // Pull-down menus, list boxes and class pop-ups are the kinds accepted here, and all of them
  // keep their entries in choices and their selection in selected.
  DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "adding a choice");
  if (found == nullptr) return;
  const auto count = static_cast<int32_t>(found->choices.size());
  // The index may equal count, which appends the choice. Anything else reports a problem and
  // leaves the choices and selection unchanged.
  if (index < 0 || index > count) {
    Dialogs().Problem("adding a choice: index " + DecimalText(index) + " of item " + DecimalText(item) +
                      " is outside 0 to " + DecimalText(count));
    return;
  }
  // Inserting at or before the selected choice pushes that choice down one place, so the selected
  // index is raised to keep naming it. With selected 2, adding at 0 makes it 3.
  found->choices.insert(found->choices.begin() + index, FromCounted(text));
  // The selection follows its choice.
  if (found->selected >= index) ++found->selected;
  // This runs only when nothing is selected. For an empty pull-down menu, adding "A" at 0 leaves
  // selected at -1 (since -1 >= 0 fails), and then sets it to 0. A later add of "B" at 0 raises it
  // to 1, so "A" stays selected. List boxes stay at -1.
  if (found->selected < 0 && SelectsFirstChoice(found->kind)) found->selected = 0;
}

void PN_CDECL ServeRemoveChoice(int32_t dialog, int32_t item, int32_t index) {
  DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "removing a choice");
  if (found == nullptr) return;
  // Only an existing index is accepted. Unlike adding, index == size is rejected here.
  if (index < 0 || index >= static_cast<int32_t>(found->choices.size())) {
    Dialogs().Problem("removing a choice: item " + DecimalText(item) + " has no choice " + DecimalText(index));
    return;
  }
  found->choices.erase(found->choices.begin() + index);
  // Removing the selected choice leaves nothing selected, even in a pop-up. A choice selected
  // after the removed one moves up, so selected 4 with index 2 removed becomes 3.
  if (found->selected == index)
    found->selected = -1;
  else if (found->selected > index)
    --found->selected;
}

void PN_CDECL ServeRemoveAllChoices(int32_t dialog, int32_t item) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "removing all choices")) {
    found->choices.clear();
    // Emptying the list also clears the selection, so selected never names a choice that is gone.
    found->selected = -1;
  }
}

// The count is narrowed to int16_t. When the item is missing or out is null, out is left as it
// was.
void PN_CDECL ServeGetChoiceCount(int32_t dialog, int32_t item, int16_t* out) {
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "counting choices"))
    if (out != nullptr) *out = static_cast<int16_t>(found->choices.size());
}

void PN_CDECL ServeGetSelectedChoice(int32_t dialog, int32_t item, int16_t* index) {
  // When nothing is selected the answer is -1. When the item is missing, index is left untouched.
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "reading the selected choice"))
    if (index != nullptr) *index = static_cast<int16_t>(found->selected);
}

// An index that names no choice changes nothing (-1 clears the selection).
void PN_CDECL ServeSelectChoice(int32_t dialog, int32_t item, int32_t index, int32_t select) {
  DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "selecting a choice");
  if (found == nullptr) return;
  // -1 clears the selection whatever the select flag says.
  if (index == -1) {
    found->selected = -1;
  } else if (index >= 0 && index < static_cast<int32_t>(found->choices.size())) {
    // A nonzero select makes index the single selection. Zero clears it only if index is the
    // selected choice, so with selected 2, SelectChoice(…, 5, 0) changes nothing.
    if (select != 0)
      found->selected = index;
    else if (found->selected == index)
      found->selected = -1;
  }
}

// The stored colour index is copied out as is. A missing pop-up or a null colorIndex leaves the
// output untouched.
void PN_CDECL ServeGetColorPopupChoice(int32_t dialog, int32_t item, int16_t* colorIndex) {
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kColorPopup}, "reading a colour pop-up"))
    if (colorIndex != nullptr) *colorIndex = found->colorIndex;
}

void PN_CDECL ServeSetColorPopupChoice(int32_t dialog, int32_t item, int32_t colorIndex) {
  // The colour index is narrowed to int16_t by the cast, with no range check.
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kColorPopup}, "setting a colour pop-up"))
    found->colorIndex = static_cast<int16_t>(colorIndex);
}

void PN_CDECL ServeGetPatternPopupChoice(int32_t dialog, int32_t item, int16_t* pattern, int16_t* foreground,
                                         int16_t* background) {
  const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kPatternPopup}, "reading a pattern pop-up");
  // All three outputs are required. If any of them is null, none is written.
  if (found == nullptr || pattern == nullptr || foreground == nullptr || background == nullptr) return;
  *pattern = found->pattern;
  *foreground = found->foregroundIndex;
  *background = found->backgroundIndex;
}

void PN_CDECL ServeSetPatternPopupChoice(int32_t dialog, int32_t item, int32_t pattern, int32_t foreground,
                                         int32_t background) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kPatternPopup}, "setting a pattern pop-up")) {
    // The three values are stored without range checks, each narrowed to int16_t.
    found->pattern = static_cast<int16_t>(pattern);
    found->foregroundIndex = static_cast<int16_t>(foreground);
    found->backgroundIndex = static_cast<int16_t>(background);
  }
}

void PN_CDECL ServeGetLineStyleChoice(int32_t dialog, int32_t item, int16_t* style) {
  // A line style pop-up reads lineStyle, the same field a line attribute pop-up uses. Still, the
  // kind check here accepts only kLineStylePopup.
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kLineStylePopup}, "reading a line style"))
    if (style != nullptr) *style = found->lineStyle;
}

void PN_CDECL ServeSetLineStyleChoice(int32_t dialog, int32_t item, int32_t style) {
  // The style is narrowed to int16_t with no range check.
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kLineStylePopup}, "setting a line style"))
    found->lineStyle = static_cast<int16_t>(style);
}

void PN_CDECL ServeGetLineWeightChoice(int32_t dialog, int32_t item, int16_t* weight) {
  // A line weight pop-up reads lineWeight, and only kLineWeightPopup items are accepted.
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kLineWeightPopup}, "reading a line weight"))
    if (weight != nullptr) *weight = found->lineWeight;
}

void PN_CDECL ServeSetLineWeightChoice(int32_t dialog, int32_t item, int32_t weight) {
  // The weight is narrowed to int16_t with no range check.
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kLineWeightPopup}, "setting a line weight"))
    found->lineWeight = static_cast<int16_t>(weight);
}

void PN_CDECL ServeGetLineAttributes(int32_t dialog, int32_t item, int16_t* style, int16_t* weight) {
  const DialogItem* found =
      Dialogs().ItemOfKind(dialog, item, {K::kLineAttributePopup}, "reading a line attribute pop-up");
  // Both outputs are required. If either is null, neither is written.
  if (found == nullptr || style == nullptr || weight == nullptr) return;
  *style = found->lineStyle;
  *weight = found->lineWeight;
}

void PN_CDECL ServeSetLineAttributes(int32_t dialog, int32_t item, int32_t style, int32_t weight) {
  if (DialogItem* found =
          Dialogs().ItemOfKind(dialog, item, {K::kLineAttributePopup}, "setting a line attribute pop-up")) {
    // Style and weight are set together, each narrowed to int16_t, with no range checks.
    found->lineStyle = static_cast<int16_t>(style);
    found->lineWeight = static_cast<int16_t>(weight);
  }
}

void PN_CDECL ServeGetMarkerPopupValue(int32_t dialog, int32_t item, int16_t* style, uint8_t* byteA, double* realA,
                                       double* realB, uint8_t* byteB, double* realC) {
  const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kMarkerPopup}, "reading a marker pop-up");
  // All six outputs are required. If any of them is null, nothing is written.
  if (found == nullptr || !style || !byteA || !realA || !realB || !byteB || !realC) return;
  *style = found->markerStyle;
  *byteA = found->markerByteA;
  *realA = found->markerRealA;
  *realB = found->markerRealB;
  *byteB = found->markerByteB;
  *realC = found->markerRealC;
}

void PN_CDECL ServeSetMarkerPopupValue(int32_t dialog, int32_t item, int32_t style, uint8_t byteA, double realA,
                                       double realB, uint8_t byteB, double realC) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kMarkerPopup}, "setting a marker pop-up")) {
    // Only the style is narrowed to int16_t. The two bytes and three reals are stored exactly as
    // passed.
    found->markerStyle = static_cast<int16_t>(style);
    found->markerByteA = byteA;
    found->markerRealA = realA;
    found->markerRealB = realB;
    found->markerByteB = byteB;
    found->markerRealC = realC;
  }
}

}  // namespace

// Each line binds one Planora service to the Serve function above. InstallDialogServices calls
// this along with the other families.
void InstallDialogChoiceServices(Host& host) {
  InstallService<Svc::AddChoice, &ServeAddChoice>(host);
  InstallService<Svc::RemoveChoice, &ServeRemoveChoice>(host);
  InstallService<Svc::RemoveAllChoices, &ServeRemoveAllChoices>(host);
  InstallService<Svc::GetChoiceCount, &ServeGetChoiceCount>(host);
  InstallService<Svc::GetSelectedChoice, &ServeGetSelectedChoice>(host);
  InstallService<Svc::SelectChoice, &ServeSelectChoice>(host);
  InstallService<Svc::GetColorPopupChoice, &ServeGetColorPopupChoice>(host);
  InstallService<Svc::SetColorPopupChoice, &ServeSetColorPopupChoice>(host);
  InstallService<Svc::GetPatternPopupChoice, &ServeGetPatternPopupChoice>(host);
  InstallService<Svc::SetPatternPopupChoice, &ServeSetPatternPopupChoice>(host);
  InstallService<Svc::GetLineStyleChoice, &ServeGetLineStyleChoice>(host);
  InstallService<Svc::SetLineStyleChoice, &ServeSetLineStyleChoice>(host);
  InstallService<Svc::GetLineWeightChoice, &ServeGetLineWeightChoice>(host);
  InstallService<Svc::SetLineWeightChoice, &ServeSetLineWeightChoice>(host);
  InstallService<Svc::GetLineAttributes, &ServeGetLineAttributes>(host);
  InstallService<Svc::SetLineAttributes, &ServeSetLineAttributes>(host);
  InstallService<Svc::GetMarkerPopupValue, &ServeGetMarkerPopupValue>(host);
  InstallService<Svc::SetMarkerPopupValue, &ServeSetMarkerPopupValue>(host);
}

}  // namespace standin
