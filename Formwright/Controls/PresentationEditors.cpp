// The presentation editors of the control classes that have one: the entries of list
// boxes, pop-ups and pull-down-menu groups, the columns of list browsers, and the
// pane a swap control shows first. Each changes only the class's own settings; the
// control object module saves them afterwards.
#include "Formwright/Controls/CGroupControl.h"
#include "Formwright/Controls/CListControl.h"
#include "Formwright/Controls/CPopupControl.h"
#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/UI/CListBrowserPresDlg.h"
#include "Formwright/UI/CListPresDlg.h"
#include "PNFC/UI/CStandardEditTextBoxDlg.h"

namespace Formwright {

namespace {

template <class Editor>
void RunPresentationEditor(CControlData& data) {
  Editor editor(data);
  if (editor.RunDialogLayout() == PNFC::PNUI::kOK) editor.StorePresentation(data);
}

TXString IndexText(int32_t index) {
  TXString text;
  text.Format("%d", index);
  return text;
}

// The value of a swap control is the index of the pane shown first, counted from 0.
// It is written as a number even when the prompt is cancelled.
void EditVisibleSwapPane(CControlData& data) {
  data.value = IndexText(data.value.ToInteger());
  PNFC::PNUI::CStandardEditTextBoxDlg prompt("Enter", "Enter visible swap pane index. Note the first pane has index 0:",
                                             data.value, "OK", "Cancel");
  if (prompt.RunDialogLayout() == PNFC::PNUI::kOK) data.value = IndexText(prompt.GetText().ToInteger());
}

}  // namespace

void CListControl::EditPresentation() {
  if (IsControlType(data_, ControlType::kListBrowser))
    RunPresentationEditor<UI::CListBrowserPresDlg>(data_);
  else if (IsControlType(data_, ControlType::kListBox))
    RunPresentationEditor<UI::CListPresDlg>(data_);
}

void CPopupControl::EditPresentation() { RunPresentationEditor<UI::CListPresDlg>(data_); }

void CGroupControl::EditPresentation() {
  if (IsControlType(data_, ControlType::kPullDownMenuGroup))
    RunPresentationEditor<UI::CListPresDlg>(data_);
  else if (IsControlType(data_, ControlType::kSwapControl))
    EditVisibleSwapPane(data_);
}

}  // namespace Formwright
