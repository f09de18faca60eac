/*
 * Runs the one-line text prompt and the delete question that the list editors share.
 */
#include "Formwright/UI/ListEditorTexts.h"

#include "PNFC/UI/Alerts.h"
#include "PNFC/UI/CStandardEditTextBoxDlg.h"

namespace Formwright::UI {

bool PromptForText(const TXString& title, const TXString& label, const TXString& okText, const TXString& cancelText,
                   TXString& text) {
  PNFC::PNUI::CStandardEditTextBoxDlg prompt(title, label, text, okText, cancelText);
  if (prompt.RunDialogLayout() != PNFC::PNUI::kOK) return false;
  // The text is overwritten only on OK; on cancel the caller's text stays as it was.
  text = prompt.GetText();
  return true;
}

bool ConfirmDelete(const TXString& question) {
  const TXString empty;
  // The question has no default button; any answer but OK counts as no.
  return PNFC::PNUI::ShowQuestionAlert(question, empty, PNFC::PNUI::kAlertButtonNone, empty, empty, empty, empty) ==
         PNFC::PNUI::kAlertButtonOK;
}

}  // namespace Formwright::UI
