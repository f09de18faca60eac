// The dialog services that make items in code.

#include "planora/contract/Services.h"
#include "planora/standin/DialogServiceFamilies.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace Svc = Planora::Services;

namespace {

using K = ItemKind;

// ---- Items made in code -----------------------------------------------------------

DialogItem* NewItem(int32_t dialog, int32_t item, ItemKind kind, const char* use) {
  // The dialog must be open. OpenDialog reports the problem under this use text, and then no item
  // is made.
  Dialog* found = OpenDialog(dialog, use);
  if (found == nullptr) return nullptr;
  // Item IDs at or below kItemCancel are refused, as are those above kLargestItemId. A refused ID
  // reports a problem and adds nothing.
  if (item <= kItemCancel || item > kLargestItemId) {
    Dialogs().Problem(std::string(use) + ": item " + DecimalText(item) + " is outside 3 to 99999");
    return nullptr;
  }
  // A duplicate ID is refused, and the item already holding it is left unchanged.
  if (found->Find(item) != nullptr) {
    Dialogs().Problem(std::string(use) + ": dialog " + DecimalText(dialog) + " has an item " + DecimalText(item) +
                      " already");
    return nullptr;
  }
  // The new item gets only its ID and kind, and every other field takes its default. The pointer
  // to the appended item lets each caller fill in its text or value right away.
  found->items.push_back(DialogItem{.id = item, .kind = kind});
  return &found->items.back();
}

void PN_CDECL ServeCreateStaticText(int32_t dialog, int32_t item, const unsigned char* text, int32_t) {
  // The trailing integer argument is ignored, and the text is converted from counted form.
  if (DialogItem* made = NewItem(dialog, item, K::kStaticText, "making a static text")) made->text = FromCounted(text);
}

void PN_CDECL ServeCreateCheckBox(int32_t dialog, int32_t item, const unsigned char* text) {
  if (DialogItem* made = NewItem(dialog, item, K::kCheckBox, "making a check box")) made->text = FromCounted(text);
}

void PN_CDECL ServeCreateRadioButton(int32_t dialog, int32_t item, const unsigned char* text) {
  // Radio buttons made in code form one group per dialog.
  if (DialogItem* made = NewItem(dialog, item, K::kRadioButton, "making a radio button")) {
    made->text = FromCounted(text);
    // Every radio button made in code gets group 1, so all such buttons in one dialog fall into
    // the same group.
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
  // The integer is kept as decimal text in the item's text, so -42 becomes "-42".
  if (DialogItem* made = NewItem(dialog, item, K::kEditInteger, "making an integer edit box"))
    made->text = DecimalText(value);
}

void PN_CDECL ServeCreateEditReal(int32_t dialog, int32_t item, int32_t editType, double value, int32_t) {
  if (DialogItem* made = NewItem(dialog, item, K::kEditReal, "making a real edit box")) {
    // The edit type is kept as given. The value is stored as text through DialogRealText, so 0.1
    // shows as "0.1" and 1e20 as "1e+20".
    made->editType = editType;
    made->text = DialogRealText(value);
  }
}

void PN_CDECL ServeCreatePulldownMenu(int32_t dialog, int32_t item, int32_t) {
  // The menu starts with no choices, and AddChoice fills it later. The width argument is ignored.
  NewItem(dialog, item, K::kPulldownMenu, "making a pull-down menu");
}

void PN_CDECL ServeCreateListBox(int32_t dialog, int32_t item, int32_t, int32_t) {
  // Both size arguments are ignored. Choices come later through AddChoice.
  NewItem(dialog, item, K::kListBox, "making a list box");
}

void PN_CDECL ServeCreateListBrowser(int32_t dialog, int32_t item, int32_t, int32_t) {
  // Columns and rows are added later through the browser services. Both size arguments are
  // ignored.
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
  // Only kinds 2, 3 and 8 make an item. The text argument is ignored, and data is used only for
  // the slider.
  switch (kind) {
    case 2:
      NewItem(dialog, item, K::kColorButton, "making a colour button");
      return;
    case 3:
      // The slider's starting value is data, kept in the item's integer field.
      if (DialogItem* made = NewItem(dialog, item, K::kSlider, "making a slider")) made->integer = data;
      return;
    case 8:
      NewItem(dialog, item, K::kMarkerPopup, "making a marker pop-up");
      return;
    default:
      // An unknown kind reports a problem before the dialog or item is looked at, so nothing is
      // made and the item ID is not checked.
      Dialogs().Problem("making an item of the unknown kind " + DecimalText(kind));
      return;
  }
}

}  // namespace

// Each line binds one Planora creation service to the Serve function above. InstallDialogServices
// calls this along with the other families.
void InstallDialogItemServices(Host& host) {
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
}

}  // namespace standin
