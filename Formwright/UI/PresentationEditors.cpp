// Each editor changes only the control's own settings; the control object module saves
// them afterwards.
#include "Formwright/UI/PresentationEditors.h"

#include <iterator>

#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/UI/CListBrowserPresDlg.h"
#include "Formwright/UI/CListPresDlg.h"
#include "Formwright/UI/DialogTexts.h"
#include "PNFC/UI/CStandardEditTextBoxDlg.h"

namespace Formwright::UI {

namespace {

// Opens an Editor built on the data and runs StorePresentation only on OK, so cancelling leaves
// the settings untouched. The Editor must be constructible from CControlData& and provide
// RunDialogLayout and StorePresentation.
template <class Editor>
void RunPresentationEditor(CControlData& data) {
  Editor editor(data);
  if (editor.RunDialogLayout() == PNFC::PNUI::kOK) editor.StorePresentation(data);
}

// The value of a swap control is the index of the pane shown first, counted from 0.
// It is written as a number even when the prompt is cancelled.
void EditVisibleSwapPane(CControlData& data) {
  // The value is rewritten in decimal before the prompt opens, so the prompt starts from that
  // number and never from the raw text.
  data.value = DecimalText(data.value.ToInteger());
  PNFC::PNUI::CStandardEditTextBoxDlg prompt(
      "Enter", "Enter visible swap pane index. Note the first pane has index 0:", data.value, "OK", "Cancel");
  // The typed text is read as an integer and stored in decimal: text that ToInteger reads as 3 is
  // stored as "3".
  if (prompt.RunDialogLayout() == PNFC::PNUI::kOK) data.value = DecimalText(prompt.GetText().ToInteger());
}

// Pairs a type name with its editor; a null editor means the type has none.
struct STypeEditor {
  const char* typeName;
  PresentationEditor edit;
};

constexpr PresentationEditor kListEntries = &RunPresentationEditor<CListPresDlg>;
constexpr PresentationEditor kListBrowserColumns = &RunPresentationEditor<CListBrowserPresDlg>;
constexpr PresentationEditor kVisibleSwapPane = &EditVisibleSwapPane;
// A null editor makes FindPresentationEditor return null, and ShowControlSettings then shows its
// alert.
constexpr PresentationEditor kNone = nullptr;

// Every type, so that a new one cannot be added without deciding on its editor.
// clang-format off
constexpr STypeEditor kEditors[] = {
    {ControlType::kSeparator,            kNone},
    {ControlType::kStaticText,           kNone},
    {ControlType::kCenteredStaticText,   kNone},
    {ControlType::kPushButton,           kNone},
    {ControlType::kPushButtonIcon,       kNone},
    {ControlType::kColorButton,          kNone},
    {ControlType::kCheckBox,             kNone},
    {ControlType::kThreeStateCheckBox,   kNone},
    {ControlType::kRadioButton,          kNone},
    {ControlType::kEditIntegerBox,       kNone},
    {ControlType::kEditRealBox,          kNone},
    {ControlType::kEditTextBox,          kNone},
    {ControlType::kListBox,              kListEntries},
    {ControlType::kListBrowser,          kListBrowserColumns},
    {ControlType::kTextPopup,            kListEntries},
    {ControlType::kTextEnhancedPopup,    kListEntries},
    {ControlType::kMarkerPopup,          kListEntries},
    {ControlType::kPatternPopup,         kListEntries},
    {ControlType::kLWPopup,              kListEntries},
    {ControlType::kLSPopup,              kListEntries},
    {ControlType::kLineAttrPopup,        kListEntries},
    {ControlType::kColorPopup,           kListEntries},
    {ControlType::kClassPopup,           kListEntries},
    {ControlType::kDesignLayerPopup,     kListEntries},
    {ControlType::kSheetLayerPopup,      kListEntries},
    {ControlType::kImagePopup,           kNone},
    {ControlType::kSlider,               kNone},
    {ControlType::kGradientSlider,       kNone},
    {ControlType::kStaticTextGroup,      kNone},
    {ControlType::kCheckGroup,           kNone},
    {ControlType::kRadioGroup,           kNone},
    {ControlType::kPullDownMenuGroup,    kListEntries},
    {ControlType::kTabControl,           kNone},
    {ControlType::kTabPane,              kNone},
    {ControlType::kSwapControl,          kVisibleSwapPane},
    {ControlType::kSwapPane,             kNone},
    {ControlType::kStandardIconControl,  kNone},
    {ControlType::kImagePanel,           kNone},
    {ControlType::kImageControlPath,     kNone},
    {ControlType::kSymbolDisplayControl, kNone},
    {ControlType::kCustomControl,        kNone},
    {ControlType::kTreeControl,          kNone},
};
// clang-format on
constexpr bool SameText(const char* left, const char* right) {
  // Advances while the characters match and left has not ended; the texts are equal only if both
  // end together. For "ab" against "abc" it stops at '\0' against 'c' and returns false. Letter
  // case counts.
  for (; *left != '\0' && *left == *right; ++left, ++right) {
  }
  return *left == *right;
}

// For each name in ControlType::kAll, counts the table entries with exactly that name; any count
// other than 1 fails.
constexpr bool NamesEveryTypeOnce() {
  for (const char* type : ControlType::kAll) {
    int entries = 0;
    for (const STypeEditor& entry : kEditors) entries += SameText(entry.typeName, type) ? 1 : 0;
    if (entries != 1) return false;
  }
  return true;
}
// The build fails unless the table has kCount entries and each name in kAll appears in exactly one
// of them.
static_assert(std::size(kEditors) == ControlType::kCount && NamesEveryTypeOnce(),
              "every control type has exactly one entry");

}  // namespace

// Scans in table order and returns the editor of the first matching type; a match whose editor is
// kNone and no match both give null.
PresentationEditor FindPresentationEditor(const CControlData& data) {
  for (const STypeEditor& entry : kEditors)
    if (IsControlType(data, entry.typeName)) return entry.edit;
  return nullptr;
}

}  // namespace Formwright::UI
