// The dialog services that make layouts and items and keep their values.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <variant>

#include "planora/contract/Services.h"
#include "planora/standin/DialogLayouts.h"
#include "planora/standin/Dialogs.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/Host.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace Svc = Planora::Services;

// The run and the scripted user live in DialogRun.cpp.
int32_t PN_CDECL ServeRunLayoutDialog(int32_t dialog, Planora::DialogEventFn eventFunction, void* userData);

namespace {

using K = ItemKind;

DialogArea& Dialogs() { return Host::Current().Dialogs(); }

std::string ServedModule() {
  const LoadedModule* served = Host::Current().Modules().Served();
  return served == nullptr ? std::string() : served->name;
}

std::string DecimalText(int32_t value) { return std::to_string(value); }

std::string RealText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

// The whole text as a number, or nothing. Read as 64 bits on every build (a long has 32
// on Windows, where a number beyond them would come back clamped and pass).
std::optional<int32_t> IntegerOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<double> RealOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (*end != '\0') return std::nullopt;
  return value;
}

// ---- Layouts ----------------------------------------------------------------------

int32_t NewLayout(const unsigned char* title, int32_t hasHelp, const unsigned char* okText,
                  const unsigned char* cancelText, bool widthResizable, bool heightResizable) {
  Dialog& dialog = Dialogs().Create(ServedModule(), 0);
  dialog.title = FromCounted(title);
  dialog.hasHelp = hasHelp != 0;
  dialog.okText = FromCounted(okText);
  dialog.cancelText = FromCounted(cancelText);
  dialog.widthResizable = widthResizable;
  dialog.heightResizable = heightResizable;
  // Planora's own texts stand in for empty ones.
  dialog.items[0].text = dialog.okText.empty() ? "OK" : dialog.okText;
  dialog.items[1].text = dialog.cancelText.empty() ? "Cancel" : dialog.cancelText;
  return dialog.id;
}

int32_t PN_CDECL ServeCreateLayout(const unsigned char* title, int32_t hasHelp, const unsigned char* okText,
                                   const unsigned char* cancelText) {
  return NewLayout(title, hasHelp, okText, cancelText, false, false);
}

int32_t PN_CDECL ServeCreateResizableLayout(const unsigned char* title, int32_t hasHelp, const unsigned char* okText,
                                            const unsigned char* cancelText, int32_t widthResizable,
                                            int32_t heightResizable) {
  return NewLayout(title, hasHelp, okText, cancelText, widthResizable != 0, heightResizable != 0);
}

// A layout resource that is missing or cannot be read makes no dialog: Planora says
// so in a critical alert and answers 0.
int32_t PN_CDECL ServeCreateLayoutFromRsrc(int32_t resourceId) {
  Host& host = Host::Current();
  const std::string module = ServedModule();
  const std::filesystem::path file = DialogLayoutFile(host.Resources().Folder(), module, resourceId);
  const std::string heading = "The dialog layout " + std::to_string(resourceId) + " could not be read.";
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    host.Alerts().Record({.kind = AlertKind::kCritical,
                          .text = heading,
                          .advice = "The module " + module + " has no such layout resource."});
    return 0;
  }
  const std::string text{std::istreambuf_iterator<char>(stream), {}};
  std::variant<Dialog, LayoutError> parsed = ParseDialogLayout(text);
  if (const auto* error = std::get_if<LayoutError>(&parsed)) {
    const std::string where = file.filename().string() +
                              (error->lineNumber > 0 ? " line " + std::to_string(error->lineNumber) : std::string());
    host.Alerts().Record({.kind = AlertKind::kCritical, .text = heading, .advice = where + ": " + error->message});
    return 0;
  }
  Dialog& layout = std::get<Dialog>(parsed);
  Dialog& dialog = Dialogs().Create(module, resourceId);
  dialog.title = layout.title;
  dialog.hasHelp = layout.hasHelp;
  if (!layout.okText.empty()) dialog.items[0].text = layout.okText;
  if (!layout.cancelText.empty()) dialog.items[1].text = layout.cancelText;
  for (DialogItem& item : layout.items) dialog.items.push_back(std::move(item));
  return dialog.id;
}

int32_t PN_CDECL ServeVerifyLayout(int32_t dialog) { return Dialogs().Find(dialog) != nullptr ? 1 : 0; }

// ---- Placement --------------------------------------------------------------------

int32_t Place(int32_t dialog, int32_t item, std::string how, const char* use) {
  DialogItem* placed = Dialogs().ItemFor(dialog, item, use);
  if (placed == nullptr) return 0;
  placed->placement = std::move(how);
  placed->placed = true;
  return 1;
}

int32_t PN_CDECL ServeSetFirstLayoutItem(int32_t dialog, int32_t item) {
  return Place(dialog, item, "first", "setting the first item");
}

int32_t PN_CDECL ServeSetFirstGroupItem(int32_t dialog, int32_t group, int32_t item) {
  if (Dialogs().ItemFor(dialog, group, "setting the first item of a group") == nullptr) return 0;
  return Place(dialog, item, "first in " + DecimalText(group), "setting the first item of a group");
}

int32_t PN_CDECL ServeSetRightItem(int32_t dialog, int32_t item, int32_t rightItem, int32_t horizontalOffset,
                                   int32_t verticalOffset) {
  if (Dialogs().ItemFor(dialog, item, "placing an item right of another") == nullptr) return 0;
  return Place(dialog, rightItem,
               "right of " + DecimalText(item) + " by " + DecimalText(horizontalOffset) + "," +
                   DecimalText(verticalOffset),
               "placing an item right of another");
}

int32_t PN_CDECL ServeSetBelowItem(int32_t dialog, int32_t item, int32_t belowItem, int32_t horizontalOffset,
                                   int32_t verticalOffset) {
  if (Dialogs().ItemFor(dialog, item, "placing an item below another") == nullptr) return 0;
  return Place(dialog, belowItem,
               "below " + DecimalText(item) + " by " + DecimalText(horizontalOffset) + "," +
                   DecimalText(verticalOffset),
               "placing an item below another");
}

void PN_CDECL ServeSetHelpText(int32_t dialog, int32_t item, const unsigned char* text) {
  if (DialogItem* found = Dialogs().ItemFor(dialog, item, "setting a help text")) found->helpText = FromCounted(text);
}

// ---- Geometry ---------------------------------------------------------------------

Dialog* OpenDialog(int32_t dialog, const char* use) {
  Dialog* found = Dialogs().Find(dialog);
  if (found == nullptr) Dialogs().Problem(std::string(use) + ": dialog " + DecimalText(dialog) + " is not open");
  return found;
}

int32_t PN_CDECL ServeGetLayoutDialogRect(int32_t dialog, int32_t* left, int32_t* top, int32_t* right,
                                          int32_t* bottom) {
  const Dialog* found = OpenDialog(dialog, "reading a dialog's place");
  if (found == nullptr || left == nullptr || top == nullptr || right == nullptr || bottom == nullptr) return 0;
  *left = found->left;
  *top = found->top;
  *right = found->left + found->width;
  *bottom = found->top + found->height;
  return 1;
}

void PN_CDECL ServeGetLayoutDialogSize(int32_t dialog, int16_t* width, int16_t* height) {
  const Dialog* found = OpenDialog(dialog, "reading a dialog's size");
  if (found == nullptr || width == nullptr || height == nullptr) return;
  *width = static_cast<int16_t>(found->width);
  *height = static_cast<int16_t>(found->height);
}

int32_t PN_CDECL ServeSetLayoutDialogPosition(int32_t dialog, int32_t x, int32_t y) {
  Dialog* found = OpenDialog(dialog, "moving a dialog");
  if (found == nullptr) return 0;
  found->left = x;
  found->top = y;
  return 1;
}

void PN_CDECL ServeSetLayoutDialogSize(int32_t dialog, int32_t width, int32_t height) {
  if (Dialog* found = OpenDialog(dialog, "resizing a dialog")) {
    found->width = width;
    found->height = height;
  }
}

// ---- Items made in code -----------------------------------------------------------

DialogItem* NewItem(int32_t dialog, int32_t item, ItemKind kind, const char* use) {
  Dialog* found = OpenDialog(dialog, use);
  if (found == nullptr) return nullptr;
  if (item <= kItemCancel || item > kLargestItemId) {
    Dialogs().Problem(std::string(use) + ": item " + DecimalText(item) + " is outside 3 to 99999");
    return nullptr;
  }
  if (found->Find(item) != nullptr) {
    Dialogs().Problem(std::string(use) + ": dialog " + DecimalText(dialog) + " has an item " + DecimalText(item) +
                      " already");
    return nullptr;
  }
  found->items.push_back(DialogItem{.id = item, .kind = kind});
  return &found->items.back();
}

void PN_CDECL ServeCreateStaticText(int32_t dialog, int32_t item, const unsigned char* text, int32_t) {
  if (DialogItem* made = NewItem(dialog, item, K::kStaticText, "making a static text")) made->text = FromCounted(text);
}

void PN_CDECL ServeCreateCheckBox(int32_t dialog, int32_t item, const unsigned char* text) {
  if (DialogItem* made = NewItem(dialog, item, K::kCheckBox, "making a check box")) made->text = FromCounted(text);
}

void PN_CDECL ServeCreateRadioButton(int32_t dialog, int32_t item, const unsigned char* text) {
  // Radio buttons made in code form one group per dialog.
  if (DialogItem* made = NewItem(dialog, item, K::kRadioButton, "making a radio button")) {
    made->text = FromCounted(text);
    made->radioGroup = 1;
  }
}

void PN_CDECL ServeCreateCheckBoxGroupBox(int32_t dialog, int32_t item, const unsigned char* text, int32_t) {
  if (DialogItem* made = NewItem(dialog, item, K::kCheckGroupBox, "making a check group box"))
    made->text = FromCounted(text);
}

void PN_CDECL ServeCreateRadioButtonGroupBox(int32_t dialog, int32_t item, const unsigned char* text, int32_t) {
  if (DialogItem* made = NewItem(dialog, item, K::kRadioGroupBox, "making a radio group box"))
    made->text = FromCounted(text);
}

void PN_CDECL ServeCreateEditText(int32_t dialog, int32_t item, const unsigned char* text, int32_t, int32_t) {
  if (DialogItem* made = NewItem(dialog, item, K::kEditText, "making an edit box")) made->text = FromCounted(text);
}

void PN_CDECL ServeCreateEditInteger(int32_t dialog, int32_t item, int32_t value, int32_t) {
  if (DialogItem* made = NewItem(dialog, item, K::kEditInteger, "making an integer edit box"))
    made->text = DecimalText(value);
}

void PN_CDECL ServeCreateEditReal(int32_t dialog, int32_t item, int32_t editType, double value, int32_t) {
  if (DialogItem* made = NewItem(dialog, item, K::kEditReal, "making a real edit box")) {
    made->editType = editType;
    made->text = RealText(value);
  }
}

void PN_CDECL ServeCreatePulldownMenu(int32_t dialog, int32_t item, int32_t) {
  NewItem(dialog, item, K::kPulldownMenu, "making a pull-down menu");
}

void PN_CDECL ServeCreateListBox(int32_t dialog, int32_t item, int32_t, int32_t) {
  NewItem(dialog, item, K::kListBox, "making a list box");
}

void PN_CDECL ServeCreateListBrowser(int32_t dialog, int32_t item, int32_t, int32_t) {
  NewItem(dialog, item, K::kListBrowser, "making a list browser");
}

void PN_CDECL ServeCreateColorPopup(int32_t dialog, int32_t item, int32_t) {
  NewItem(dialog, item, K::kColorPopup, "making a colour pop-up");
}

void PN_CDECL ServeCreatePatternPopup(int32_t dialog, int32_t item) {
  NewItem(dialog, item, K::kPatternPopup, "making a pattern pop-up");
}

void PN_CDECL ServeCreateLineStylePopup(int32_t dialog, int32_t item) {
  NewItem(dialog, item, K::kLineStylePopup, "making a line style pop-up");
}

void PN_CDECL ServeCreateLineWeightPopup(int32_t dialog, int32_t item) {
  NewItem(dialog, item, K::kLineWeightPopup, "making a line weight pop-up");
}

void PN_CDECL ServeCreateLineAttributePopup(int32_t dialog, int32_t item) {
  NewItem(dialog, item, K::kLineAttributePopup, "making a line attribute pop-up");
}

// Planora's kinds 2 (colour button), 3 (slider, data its value) and 8 (marker pop-up).
void PN_CDECL ServeCreateControl(int32_t dialog, int32_t item, int32_t kind, const unsigned char*, int32_t data) {
  switch (kind) {
    case 2: NewItem(dialog, item, K::kColorButton, "making a colour button"); return;
    case 3:
      if (DialogItem* made = NewItem(dialog, item, K::kSlider, "making a slider")) made->integer = data;
      return;
    case 8: NewItem(dialog, item, K::kMarkerPopup, "making a marker pop-up"); return;
    default: Dialogs().Problem("making an item of the unknown kind " + DecimalText(kind)); return;
  }
}

// ---- Values -----------------------------------------------------------------------

// Items that show a text of their own; the title is the item numbered as its dialog.
constexpr std::initializer_list<ItemKind> kTextKinds = {K::kButton,        K::kStaticText,    K::kCheckBox,
                                                        K::kRadioButton,   K::kCheckGroupBox, K::kRadioGroupBox,
                                                        K::kGroupBox,      K::kEditText,      K::kEditInteger,
                                                        K::kEditReal};

void PN_CDECL ServeGetItemText(int32_t dialog, int32_t item, unsigned char* countedOut) {
  if (countedOut == nullptr) return;
  if (dialog == item) {
    if (const Dialog* found = OpenDialog(dialog, "reading a title")) ToCounted(found->title, countedOut);
    return;
  }
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, kTextKinds, "reading an item's text"))
    ToCounted(found->text, countedOut);
}

void PN_CDECL ServeSetItemText(int32_t dialog, int32_t item, const unsigned char* text) {
  if (dialog == item) {
    if (Dialog* found = OpenDialog(dialog, "setting a title")) found->title = FromCounted(text);
    return;
  }
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, kTextKinds, "setting an item's text"))
    found->text = FromCounted(text);
}

// A new handle with the text and its zero: never of size 0.
Planora::HostMemoryHandle PN_CDECL ServeGetItemTextHandle(int32_t dialog, int32_t item) {
  const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kEditText}, "reading an edit box's long text");
  const std::string text = found == nullptr ? std::string() : found->text;
  return Host::Current().Handles().NewCopy(text.c_str(), static_cast<uint32_t>(text.size() + 1));
}

void PN_CDECL ServeSetItemTextHandle(int32_t dialog, int32_t item, Planora::HostMemoryHandle text) {
  DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kEditText}, "setting an edit box's long text");
  HandleTable& handles = Host::Current().Handles();
  if (found == nullptr) return;
  if (text == nullptr || !handles.Owns(text)) {
    Dialogs().Problem("setting an edit box's long text: not a handle of Planora's");
    return;
  }
  const auto size = static_cast<std::size_t>(handles.SizeOf(text));
  const char* block = static_cast<const char*>(*text);
  found->text.assign(block, block == nullptr ? 0 : strnlen(block, size));
}

constexpr std::initializer_list<ItemKind> kStateKinds = {K::kCheckBox, K::kRadioButton, K::kCheckGroupBox,
                                                         K::kRadioGroupBox};

void PN_CDECL ServeGetBooleanItem(int32_t dialog, int32_t item, uint8_t* out) {
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, kStateKinds, "reading an item's state"))
    if (out != nullptr) *out = found->state ? 1 : 0;
}

void PN_CDECL ServeSetBooleanItem(int32_t dialog, int32_t item, int32_t value) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, kStateKinds, "setting an item's state"))
    found->state = value != 0;
}

int32_t PN_CDECL ServeGetEditInteger(int32_t dialog, int32_t item, int32_t* out) {
  const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kEditInteger}, "reading an integer edit box");
  if (found == nullptr || out == nullptr) return 0;
  const std::optional<int32_t> value = IntegerOf(found->text);
  if (!value) return 0;
  *out = *value;
  return 1;
}

void PN_CDECL ServeSetEditInteger(int32_t dialog, int32_t item, int32_t value) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kEditInteger}, "setting an integer edit box"))
    found->text = DecimalText(value);
}

int32_t PN_CDECL ServeGetEditReal(int32_t dialog, int32_t item, int32_t, double* out) {
  const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kEditReal}, "reading a real edit box");
  if (found == nullptr || out == nullptr) return 0;
  const std::optional<double> value = RealOf(found->text);
  if (!value) return 0;
  *out = *value;
  return 1;
}

void PN_CDECL ServeSetEditReal(int32_t dialog, int32_t item, int32_t editType, double value) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kEditReal}, "setting a real edit box")) {
    found->editType = editType;
    found->text = RealText(value);
  }
}

void PN_CDECL ServeGetSliderValue(int32_t dialog, int32_t item, int32_t* out) {
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kSlider}, "reading a slider"))
    if (out != nullptr) *out = found->integer;
}

void PN_CDECL ServeSetSliderValue(int32_t dialog, int32_t item, int32_t value) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kSlider}, "setting a slider")) found->integer = value;
}

void PN_CDECL ServeGetColorButton(int32_t dialog, int32_t item, Planora::HostRGBColor* out) {
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kColorButton}, "reading a colour button"))
    if (out != nullptr) *out = found->color;
}

void PN_CDECL ServeSetColorButton(int32_t dialog, int32_t item, const Planora::HostRGBColor* color) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kColorButton}, "setting a colour button"))
    if (color != nullptr) found->color = *color;
}

void PN_CDECL ServeEnableItem(int32_t dialog, int32_t item, int32_t enable) {
  if (DialogItem* found = Dialogs().ItemFor(dialog, item, "enabling an item")) found->enabled = enable != 0;
}

void PN_CDECL ServeShowItem(int32_t dialog, int32_t item, int32_t show) {
  if (DialogItem* found = Dialogs().ItemFor(dialog, item, "showing an item")) found->shown = show != 0;
}

// ---- Choices ----------------------------------------------------------------------

constexpr std::initializer_list<ItemKind> kChoiceKinds = {K::kPulldownMenu, K::kListBox, K::kClassPopup};

// A pop-up always shows a choice: its first choice is selected as it arrives.
bool SelectsFirstChoice(ItemKind kind) { return kind == K::kPulldownMenu || kind == K::kClassPopup; }

void PN_CDECL ServeAddChoice(int32_t dialog, int32_t item, const unsigned char* text, int32_t index) {
  DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "adding a choice");
  if (found == nullptr) return;
  const auto count = static_cast<int32_t>(found->choices.size());
  if (index < 0 || index > count) {
    Dialogs().Problem("adding a choice: index " + DecimalText(index) + " of item " + DecimalText(item) +
                      " is outside 0 to " + DecimalText(count));
    return;
  }
  found->choices.insert(found->choices.begin() + index, FromCounted(text));
  // The selection follows its choice.
  if (found->selected >= index) ++found->selected;
  if (found->selected < 0 && SelectsFirstChoice(found->kind)) found->selected = 0;
}

void PN_CDECL ServeRemoveChoice(int32_t dialog, int32_t item, int32_t index) {
  DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "removing a choice");
  if (found == nullptr) return;
  if (index < 0 || index >= static_cast<int32_t>(found->choices.size())) {
    Dialogs().Problem("removing a choice: item " + DecimalText(item) + " has no choice " + DecimalText(index));
    return;
  }
  found->choices.erase(found->choices.begin() + index);
  if (found->selected == index)
    found->selected = -1;
  else if (found->selected > index)
    --found->selected;
}

void PN_CDECL ServeRemoveAllChoices(int32_t dialog, int32_t item) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "removing all choices")) {
    found->choices.clear();
    found->selected = -1;
  }
}

void PN_CDECL ServeGetChoiceCount(int32_t dialog, int32_t item, int16_t* out) {
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "counting choices"))
    if (out != nullptr) *out = static_cast<int16_t>(found->choices.size());
}

void PN_CDECL ServeGetSelectedChoice(int32_t dialog, int32_t item, int16_t* index) {
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "reading the selected choice"))
    if (index != nullptr) *index = static_cast<int16_t>(found->selected);
}

// An index that names no choice changes nothing (-1 clears the selection).
void PN_CDECL ServeSelectChoice(int32_t dialog, int32_t item, int32_t index, int32_t select) {
  DialogItem* found = Dialogs().ItemOfKind(dialog, item, kChoiceKinds, "selecting a choice");
  if (found == nullptr) return;
  if (index == -1) {
    found->selected = -1;
  } else if (index >= 0 && index < static_cast<int32_t>(found->choices.size())) {
    if (select != 0)
      found->selected = index;
    else if (found->selected == index)
      found->selected = -1;
  }
}

void PN_CDECL ServeGetColorPopupChoice(int32_t dialog, int32_t item, int16_t* colorIndex) {
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kColorPopup}, "reading a colour pop-up"))
    if (colorIndex != nullptr) *colorIndex = found->colorIndex;
}

void PN_CDECL ServeSetColorPopupChoice(int32_t dialog, int32_t item, int32_t colorIndex) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kColorPopup}, "setting a colour pop-up"))
    found->colorIndex = static_cast<int16_t>(colorIndex);
}

void PN_CDECL ServeGetPatternPopupChoice(int32_t dialog, int32_t item, int16_t* pattern, int16_t* foreground,
                                         int16_t* background) {
  const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kPatternPopup}, "reading a pattern pop-up");
  if (found == nullptr || pattern == nullptr || foreground == nullptr || background == nullptr) return;
  *pattern = found->pattern;
  *foreground = found->foregroundIndex;
  *background = found->backgroundIndex;
}

void PN_CDECL ServeSetPatternPopupChoice(int32_t dialog, int32_t item, int32_t pattern, int32_t foreground,
                                         int32_t background) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kPatternPopup}, "setting a pattern pop-up")) {
    found->pattern = static_cast<int16_t>(pattern);
    found->foregroundIndex = static_cast<int16_t>(foreground);
    found->backgroundIndex = static_cast<int16_t>(background);
  }
}

void PN_CDECL ServeGetLineStyleChoice(int32_t dialog, int32_t item, int16_t* style) {
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kLineStylePopup}, "reading a line style"))
    if (style != nullptr) *style = found->lineStyle;
}

void PN_CDECL ServeSetLineStyleChoice(int32_t dialog, int32_t item, int32_t style) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kLineStylePopup}, "setting a line style"))
    found->lineStyle = static_cast<int16_t>(style);
}

void PN_CDECL ServeGetLineWeightChoice(int32_t dialog, int32_t item, int16_t* weight) {
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kLineWeightPopup}, "reading a line weight"))
    if (weight != nullptr) *weight = found->lineWeight;
}

void PN_CDECL ServeSetLineWeightChoice(int32_t dialog, int32_t item, int32_t weight) {
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kLineWeightPopup}, "setting a line weight"))
    found->lineWeight = static_cast<int16_t>(weight);
}

void PN_CDECL ServeGetLineAttributes(int32_t dialog, int32_t item, int16_t* style, int16_t* weight) {
  const DialogItem* found =
      Dialogs().ItemOfKind(dialog, item, {K::kLineAttributePopup}, "reading a line attribute pop-up");
  if (found == nullptr || style == nullptr || weight == nullptr) return;
  *style = found->lineStyle;
  *weight = found->lineWeight;
}

void PN_CDECL ServeSetLineAttributes(int32_t dialog, int32_t item, int32_t style, int32_t weight) {
  if (DialogItem* found =
          Dialogs().ItemOfKind(dialog, item, {K::kLineAttributePopup}, "setting a line attribute pop-up")) {
    found->lineStyle = static_cast<int16_t>(style);
    found->lineWeight = static_cast<int16_t>(weight);
  }
}

void PN_CDECL ServeGetMarkerPopupValue(int32_t dialog, int32_t item, int16_t* style, uint8_t* byteA, double* realA,
                                       double* realB, uint8_t* byteB, double* realC) {
  const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kMarkerPopup}, "reading a marker pop-up");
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
    found->markerStyle = static_cast<int16_t>(style);
    found->markerByteA = byteA;
    found->markerRealA = realA;
    found->markerRealB = realB;
    found->markerByteB = byteB;
    found->markerRealC = realC;
  }
}

// ---- List browsers ----------------------------------------------------------------

DialogItem* Browser(int32_t dialog, int32_t item, const char* use) {
  return Dialogs().ItemOfKind(dialog, item, {K::kListBrowser}, use);
}

bool HasRow(const DialogItem& browser, int32_t row) { return row >= 0 && row < static_cast<int32_t>(browser.rows.size()); }

int32_t PN_CDECL ServeInsertLBColumn(int32_t dialog, int32_t item, int32_t index, const unsigned char* title, int32_t) {
  DialogItem* found = Browser(dialog, item, "inserting a column");
  if (found == nullptr) return -1;
  index = std::clamp(index, 0, static_cast<int32_t>(found->columns.size()));
  found->columns.insert(found->columns.begin() + index, FromCounted(title));
  return index;
}

int32_t PN_CDECL ServeGetLBColumnCount(int32_t dialog, int32_t item) {
  const DialogItem* found = Browser(dialog, item, "counting columns");
  return found == nullptr ? -1 : static_cast<int32_t>(found->columns.size());
}

int32_t PN_CDECL ServeSelectLBItems(int32_t dialog, int32_t item, int32_t firstRow, int32_t lastRow, int32_t select) {
  DialogItem* found = Browser(dialog, item, "selecting rows");
  if (found == nullptr || !HasRow(*found, firstRow) || !HasRow(*found, lastRow)) return 0;
  for (int32_t row = firstRow; row <= lastRow; ++row) {
    if (select != 0)
      found->selectedRows.insert(row);
    else
      found->selectedRows.erase(row);
  }
  return 1;
}

// Rows after a change keep their selection.
void ShiftSelection(DialogItem& browser, int32_t from, int32_t by) {
  std::set<int32_t> shifted;
  for (int32_t row : browser.selectedRows)
    if (row < from)
      shifted.insert(row);
    else if (row + by >= from)
      shifted.insert(row + by);
  browser.selectedRows = std::move(shifted);
}

int32_t PN_CDECL ServeInsertLBItem(int32_t dialog, int32_t item, int32_t index, const unsigned char* text) {
  DialogItem* found = Browser(dialog, item, "inserting a row");
  if (found == nullptr) return -1;
  const auto count = static_cast<int32_t>(found->rows.size());
  if (index < 0 || index > count) {
    Dialogs().Problem("inserting a row: index " + DecimalText(index) + " of item " + DecimalText(item) +
                      " is outside 0 to " + DecimalText(count));
    return -1;
  }
  ShiftSelection(*found, index, 1);
  found->rows.insert(found->rows.begin() + index, std::vector<std::string>{FromCounted(text)});
  return index;
}

int32_t PN_CDECL ServeGetLBItemCount(int32_t dialog, int32_t item) {
  const DialogItem* found = Browser(dialog, item, "counting rows");
  return found == nullptr ? -1 : static_cast<int32_t>(found->rows.size());
}

int32_t PN_CDECL ServeDeleteLBItem(int32_t dialog, int32_t item, int32_t row) {
  DialogItem* found = Browser(dialog, item, "deleting a row");
  if (found == nullptr) return 0;
  if (!HasRow(*found, row)) {
    Dialogs().Problem("deleting a row: item " + DecimalText(item) + " has no row " + DecimalText(row));
    return 0;
  }
  found->rows.erase(found->rows.begin() + row);
  found->selectedRows.erase(row);
  ShiftSelection(*found, row + 1, -1);
  return 1;
}

int32_t PN_CDECL ServeDeleteAllLBItems(int32_t dialog, int32_t item) {
  DialogItem* found = Browser(dialog, item, "deleting all rows");
  if (found == nullptr) return 0;
  found->rows.clear();
  found->selectedRows.clear();
  return 1;
}

int32_t PN_CDECL ServeGetLBItemInfo(int32_t dialog, int32_t item, int32_t row, int32_t column,
                                    unsigned char* countedOut, int32_t* imageIndex) {
  const DialogItem* found = Browser(dialog, item, "reading a cell");
  if (found == nullptr || !HasRow(*found, row) || column < 0 || countedOut == nullptr) return 0;
  const std::vector<std::string>& cells = found->rows[static_cast<std::size_t>(row)];
  ToCounted(static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : std::string(),
            countedOut);
  if (imageIndex != nullptr) *imageIndex = -1;
  return 1;
}

int32_t PN_CDECL ServeSetLBItemInfo(int32_t dialog, int32_t item, int32_t row, int32_t column,
                                    const unsigned char* text, int32_t) {
  DialogItem* found = Browser(dialog, item, "setting a cell");
  if (found == nullptr) return 0;
  if (!HasRow(*found, row) || column < 0) {
    Dialogs().Problem("setting a cell: item " + DecimalText(item) + " has no cell " + DecimalText(row) + "," +
                      DecimalText(column));
    return 0;
  }
  std::vector<std::string>& cells = found->rows[static_cast<std::size_t>(row)];
  if (cells.size() <= static_cast<std::size_t>(column)) cells.resize(static_cast<std::size_t>(column) + 1);
  cells[static_cast<std::size_t>(column)] = FromCounted(text);
  return 1;
}

int32_t PN_CDECL ServeIsLBItemSelected(int32_t dialog, int32_t item, int32_t row) {
  const DialogItem* found = Browser(dialog, item, "asking whether a row is selected");
  return found != nullptr && found->selectedRows.count(row) != 0 ? 1 : 0;
}

int32_t PN_CDECL ServeGetLBEventInfo(int32_t dialog, int32_t item, int32_t* eventType, int32_t* row, int32_t* column) {
  const DialogItem* found = Browser(dialog, item, "reading a list browser's event");
  if (found == nullptr || found->eventRow < 0 || !eventType || !row || !column) return 0;
  *eventType = found->eventType;
  *row = found->eventRow;
  *column = found->eventColumn;
  return 1;
}

int32_t PN_CDECL ServeRefreshLB(int32_t dialog, int32_t item) {
  return Browser(dialog, item, "refreshing a list browser") != nullptr ? 1 : 0;
}

// Settings of list browsers that only Planora understands: recorded, answered neutrally.
void PN_CDECL ServeSelector934(int32_t dialog, int32_t item, int32_t) { Browser(dialog, item, "a list setting"); }
int32_t PN_CDECL ServeSelector1075(int32_t dialog, int32_t item, int32_t) {
  Browser(dialog, item, "a list setting");
  return 0;
}
int32_t PN_CDECL ServeSelector931(int32_t dialog, int32_t item, int32_t, int32_t) {
  Browser(dialog, item, "a column kind");
  return 0;
}
void PN_CDECL ServeSelector997(int32_t dialog, int32_t item, int32_t, int32_t) {
  Browser(dialog, item, "a column setting");
}
int32_t PN_CDECL ServeSelector1116(int32_t dialog, int32_t item, int32_t) {
  Browser(dialog, item, "a column setting");
  return 0;
}

// ---- Help and saved settings --------------------------------------------------------

int32_t PN_CDECL ServeShowHelp(const char* zeroTerminatedTopic) {
  Dialogs().EventLog().push_back(std::string("help shown for ") + (zeroTerminatedTopic ? zeroTerminatedTopic : ""));
  return Dialogs().TakeHelpAnswer() ? 1 : 0;
}

int32_t PN_CDECL ServeGetSavedSetting(const unsigned char* category, const unsigned char* key,
                                      unsigned char* countedOut) {
  const auto& saved = Dialogs().SavedSettings();
  const auto found = saved.find({FromCounted(category), FromCounted(key)});
  if (found == saved.end() || countedOut == nullptr) return 0;
  ToCounted(found->second, countedOut);
  return 1;
}

void PN_CDECL ServeSetSavedSetting(const unsigned char* category, const unsigned char* key,
                                   const unsigned char* value) {
  Dialogs().SavedSettings()[{FromCounted(category), FromCounted(key)}] = FromCounted(value);
}

}  // namespace

void InstallDialogServices(Host& host) {
  InstallService<Svc::CreateLayout, &ServeCreateLayout>(host);
  InstallService<Svc::CreateResizableLayout, &ServeCreateResizableLayout>(host);
  InstallService<Svc::CreateLayoutFromRsrc, &ServeCreateLayoutFromRsrc>(host);
  InstallService<Svc::VerifyLayout, &ServeVerifyLayout>(host);
  InstallService<Svc::RunLayoutDialog, &ServeRunLayoutDialog>(host);
  InstallService<Svc::SetFirstLayoutItem, &ServeSetFirstLayoutItem>(host);
  InstallService<Svc::SetFirstGroupItem, &ServeSetFirstGroupItem>(host);
  InstallService<Svc::SetRightItem, &ServeSetRightItem>(host);
  InstallService<Svc::SetBelowItem, &ServeSetBelowItem>(host);
  InstallService<Svc::SetHelpText, &ServeSetHelpText>(host);
  InstallService<Svc::GetLayoutDialogRect, &ServeGetLayoutDialogRect>(host);
  InstallService<Svc::GetLayoutDialogSize, &ServeGetLayoutDialogSize>(host);
  InstallService<Svc::SetLayoutDialogPosition, &ServeSetLayoutDialogPosition>(host);
  InstallService<Svc::SetLayoutDialogSize, &ServeSetLayoutDialogSize>(host);
  InstallService<Svc::CreateStaticText, &ServeCreateStaticText>(host);
  InstallService<Svc::CreateCheckBox, &ServeCreateCheckBox>(host);
  InstallService<Svc::CreateRadioButton, &ServeCreateRadioButton>(host);
  InstallService<Svc::CreateCheckBoxGroupBox, &ServeCreateCheckBoxGroupBox>(host);
  InstallService<Svc::CreateRadioButtonGroupBox, &ServeCreateRadioButtonGroupBox>(host);
  InstallService<Svc::CreateEditText, &ServeCreateEditText>(host);
  InstallService<Svc::CreateEditInteger, &ServeCreateEditInteger>(host);
  InstallService<Svc::CreateEditReal, &ServeCreateEditReal>(host);
  InstallService<Svc::CreatePulldownMenu, &ServeCreatePulldownMenu>(host);
  InstallService<Svc::CreateListBox, &ServeCreateListBox>(host);
  InstallService<Svc::CreateListBrowser, &ServeCreateListBrowser>(host);
  InstallService<Svc::CreateColorPopup, &ServeCreateColorPopup>(host);
  InstallService<Svc::CreatePatternPopup, &ServeCreatePatternPopup>(host);
  InstallService<Svc::CreateLineStylePopup, &ServeCreateLineStylePopup>(host);
  InstallService<Svc::CreateLineWeightPopup, &ServeCreateLineWeightPopup>(host);
  InstallService<Svc::CreateLineAttributePopup, &ServeCreateLineAttributePopup>(host);
  InstallService<Svc::CreateControl, &ServeCreateControl>(host);
  InstallService<Svc::GetItemText, &ServeGetItemText>(host);
  InstallService<Svc::SetItemText, &ServeSetItemText>(host);
  InstallService<Svc::GetItemTextHandle, &ServeGetItemTextHandle>(host);
  InstallService<Svc::SetItemTextHandle, &ServeSetItemTextHandle>(host);
  InstallService<Svc::GetBooleanItem, &ServeGetBooleanItem>(host);
  InstallService<Svc::SetBooleanItem, &ServeSetBooleanItem>(host);
  InstallService<Svc::GetEditInteger, &ServeGetEditInteger>(host);
  InstallService<Svc::SetEditInteger, &ServeSetEditInteger>(host);
  InstallService<Svc::GetEditReal, &ServeGetEditReal>(host);
  InstallService<Svc::SetEditReal, &ServeSetEditReal>(host);
  InstallService<Svc::GetSliderValue, &ServeGetSliderValue>(host);
  InstallService<Svc::SetSliderValue, &ServeSetSliderValue>(host);
  InstallService<Svc::GetColorButton, &ServeGetColorButton>(host);
  InstallService<Svc::SetColorButton, &ServeSetColorButton>(host);
  InstallService<Svc::EnableItem, &ServeEnableItem>(host);
  InstallService<Svc::ShowItem, &ServeShowItem>(host);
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
  InstallService<Svc::InsertLBColumn, &ServeInsertLBColumn>(host);
  InstallService<Svc::SelectLBItems, &ServeSelectLBItems>(host);
  InstallService<Svc::GetLBColumnCount, &ServeGetLBColumnCount>(host);
  InstallService<Svc::InsertLBItem, &ServeInsertLBItem>(host);
  InstallService<Svc::GetLBItemCount, &ServeGetLBItemCount>(host);
  InstallService<Svc::DeleteLBItem, &ServeDeleteLBItem>(host);
  InstallService<Svc::DeleteAllLBItems, &ServeDeleteAllLBItems>(host);
  InstallService<Svc::GetLBItemInfo, &ServeGetLBItemInfo>(host);
  InstallService<Svc::SetLBItemInfo, &ServeSetLBItemInfo>(host);
  InstallService<Svc::IsLBItemSelected, &ServeIsLBItemSelected>(host);
  InstallService<Svc::GetLBEventInfo, &ServeGetLBEventInfo>(host);
  InstallService<Svc::RefreshLB, &ServeRefreshLB>(host);
  InstallService<Svc::Selector934, &ServeSelector934>(host);
  InstallService<Svc::Selector1075, &ServeSelector1075>(host);
  InstallService<Svc::Selector931, &ServeSelector931>(host);
  InstallService<Svc::Selector997, &ServeSelector997>(host);
  InstallService<Svc::Selector1116, &ServeSelector1116>(host);
  InstallService<Svc::ShowHelp, &ServeShowHelp>(host);
  InstallService<Svc::GetSavedSetting, &ServeGetSavedSetting>(host);
  InstallService<Svc::SetSavedSetting, &ServeSetSavedSetting>(host);
}

}  // namespace standin
