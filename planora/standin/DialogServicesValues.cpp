// The dialog services of the items' values: texts, booleans, numbers, sliders and
// colours, and whether an item is enabled and shown.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "planora/contract/Services.h"
#include "planora/standin/DialogServiceFamilies.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/Handles.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace Svc = Planora::Services;

namespace {

using K = ItemKind;

// The whole text as a number, or nothing. Read as 64 bits on every build (a long has 32
// on Windows, where a number beyond them would come back clamped and pass).
std::optional<int32_t> IntegerOf(const std::string& text) {
  // This check is needed because strtoll accepts an empty string: it returns 0 with end at the
  // terminator, which would otherwise pass as the number 0.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  // errno is cleared so that the ERANGE test below sees only this call.
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be consumed. Leading blanks are skipped by strtoll, so " 12" is accepted,
  // while "12a" is rejected. "3000000000" is rejected because it exceeds INT32_MAX.
  if (*end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<double> RealOf(const std::string& text) {
  // The same empty-text rule as IntegerOf applies. Trailing characters after the number also
  // reject the text.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (*end != '\0') return std::nullopt;
  return value;
}

// ---- Values -----------------------------------------------------------------------

// Items that show a text of their own; the title is the item numbered as its dialog.
constexpr std::initializer_list<ItemKind> kTextKinds = {
    K::kButton,        K::kStaticText, K::kCheckBox, K::kRadioButton, K::kCheckGroupBox,
    K::kRadioGroupBox, K::kGroupBox,   K::kEditText, K::kEditInteger, K::kEditReal};

void PN_CDECL ServeGetItemText(int32_t dialog, int32_t item, unsigned char* countedOut) {
  if (countedOut == nullptr) return;
  // An item number equal to the dialog's ID means the title. This cannot clash with a real item,
  // because dialog IDs start at 100000 and item IDs end at 99999.
  if (dialog == item) {
    if (const Dialog* found = OpenDialog(dialog, "reading a title")) ToCounted(found->title, countedOut);
    return;
  }
  // A missing item, or one of a kind without its own text (a slider or a pop-up, say), records a
  // problem and leaves countedOut unchanged.
  if (const DialogItem* found = Dialogs().ItemOfKind(dialog, item, kTextKinds, "reading an item's text"))
    ToCounted(found->text, countedOut);
}

void PN_CDECL ServeSetItemText(int32_t dialog, int32_t item, const unsigned char* text) {
  if (dialog == item) {
    if (Dialog* found = OpenDialog(dialog, "setting a title")) found->title = FromCounted(text);
    return;
  }
  // This follows the same rule as ServeGetItemText: a missing item or a kind outside kTextKinds
  // records a problem and leaves the text as it was.
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, kTextKinds, "setting an item's text"))
    found->text = FromCounted(text);
}

// A new handle with the text and its zero: never of size 0.
Planora::HostMemoryHandle PN_CDECL ServeGetItemTextHandle(int32_t dialog, int32_t item) {
  // A missing item, or one that is not an edit text, still yields a handle: it holds only the
  // terminating zero and has size 1.
  const DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kEditText}, "reading an edit box's long text");
  const std::string text = found == nullptr ? std::string() : found->text;
  // The size is text.size() + 1, so the zero that c_str supplies is copied into the handle too.
  return CurrentHandles().NewCopy(text.c_str(), static_cast<uint32_t>(text.size() + 1));
}

void PN_CDECL ServeSetItemTextHandle(int32_t dialog, int32_t item, Planora::HostMemoryHandle text) {
  // The item is looked up before the handle is checked. A bad handle passed with a missing item
  // therefore reports only the item.
  DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kEditText}, "setting an edit box's long text");
  HandleTable& handles = CurrentHandles();
  if (found == nullptr) return;
  // Only handles found in Planora's handle table are read.
  if (text == nullptr || !handles.Owns(text)) {
    Dialogs().Problem("setting an edit box's long text: not a handle of Planora's");
    return;
  }
  const auto size = static_cast<std::size_t>(handles.SizeOf(text));
  const char* block = static_cast<const char*>(*text);
  // strnlen bounds the read by the handle's size. The text ends at the first zero, or at the size
  // if there is none: a block "ab\0cd" of size 5 gives "ab". A null block gives an empty text.
  found->text.assign(block, block == nullptr ? 0 : strnlen(block, size));
}

constexpr std::initializer_list<ItemKind> kStateKinds = {K::kCheckBox, K::kRadioButton, K::kCheckGroupBox,
                                                         K::kRadioGroupBox};

void PN_CDECL ServeGetBooleanItem(int32_t dialog, int32_t item, uint8_t* out) {
  // The state is written as 1 or 0. out stays untouched if the item is wrong or out is null.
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
  // An integer edit box keeps only its text, so the text is parsed on every read. A text such as
  // "abc" answers 0 and leaves out alone.
  const std::optional<int32_t> value = IntegerOf(found->text);
  if (!value) return 0;
  *out = *value;
  return 1;
}

void PN_CDECL ServeSetEditInteger(int32_t dialog, int32_t item, int32_t value) {
  // The value is written as decimal text, so a later ServeGetEditInteger returns the same number.
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kEditInteger}, "setting an integer edit box"))
    found->text = DecimalText(value);
}

// The third argument is ignored on reading. Only ServeSetEditReal stores editType.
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
    // editType is stored together with the new text, and it replaces whatever the item held before
    // (1 by default).
    found->editType = editType;
    found->text = DialogRealText(value);
  }
}

void PN_CDECL ServeGetSliderValue(int32_t dialog, int32_t item, int32_t* out) {
  // A slider's value lives in the item's integer field, not in its text.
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
  // A null colour leaves the item unchanged.
  if (DialogItem* found = Dialogs().ItemOfKind(dialog, item, {K::kColorButton}, "setting a colour button"))
    if (color != nullptr) found->color = *color;
}

void PN_CDECL ServeEnableItem(int32_t dialog, int32_t item, int32_t enable) {
  // Enabling and showing accept an item of any kind, since ItemFor does not check the kind.
  if (DialogItem* found = Dialogs().ItemFor(dialog, item, "enabling an item")) found->enabled = enable != 0;
}

void PN_CDECL ServeShowItem(int32_t dialog, int32_t item, int32_t show) {
  if (DialogItem* found = Dialogs().ItemFor(dialog, item, "showing an item")) found->shown = show != 0;
}

}  // namespace

// Each value service's handler is registered with the host. Every handler comes from this file's
// anonymous namespace.
void InstallDialogValueServices(Host& host) {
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
}

}  // namespace standin
