/*
 * Builds the texts of the critical, information and question alerts that the dialogs show.
 * QuotedList formats field and parameter names for all three name alerts, and the field alerts
 * choose singular or plural wording by how many names they get.
 */
#include "Formwright/UI/DialogAlerts.h"

#include "Formwright/Objects/UnsettledLayoutTexts.h"
#include "PNFC/UI/Alerts.h"

namespace Formwright::UI {

namespace {

// The names in quotes, ", " between them.
TXString QuotedList(const std::vector<TXString>& names) {
  // The separator is added only once the list holds something: names a and b give "a", "b", and an
  // empty vector gives empty text.
  TXString list;
  for (const TXString& name : names) {
    if (list.GetLength() > 0) list.Append(", ");
    list.Append('"');
    list.Append(name.GetText());
    list.Append('"');
  }
  return list;
}

}  // namespace

void AlertNotWholeNumbers(const std::vector<TXString>& fieldNames) {
  TXString text;
  // Exactly one name picks the singular wording; any other count picks the plural.
  if (fieldNames.size() == 1)
    text.Format("The field %s does not hold a whole number.", QuotedList(fieldNames).GetText());
  else
    text.Format("The fields %s do not hold whole numbers.", QuotedList(fieldNames).GetText());
  // The advice gives the range of a 32-bit signed integer.
  PNFC::PNUI::ShowCriticalAlert(
      text, "Type a whole number between -2147483648 and 2147483647, or cancel the dialog. Nothing was stored yet.");
}

void AlertIDsOutOfRange(const std::vector<TXString>& fieldNames, const char* rule) {
  TXString text;
  if (fieldNames.size() == 1)
    text.Format("The field %s holds an ID that generated code cannot hold: %s.", QuotedList(fieldNames).GetText(),
                rule);
  else
    text.Format("The fields %s hold IDs that generated code cannot hold: %s.", QuotedList(fieldNames).GetText(), rule);
  PNFC::PNUI::ShowCriticalAlert(text, "Type another ID, or cancel the dialog. Nothing was stored yet.");
}

void AlertUnstoredSettings(const std::vector<TXString>& parameterNames) {
  TXString text;
  // Always uses the plural wording, whatever the count.
  text.Format("The settings were stored, but these values could not be: %s.", QuotedList(parameterNames).GetText());
  PNFC::PNUI::ShowCriticalAlert(text,
                                "A control's texts together hold at most 32767 characters. Those values kept what "
                                "they had.");
}

void AlertSettingsUnsettled() {
  PNFC::PNUI::ShowInformationAlert(TXString("The settings were stored, but the layout's controls did not settle."),
                                   TXString(UnsettledLayoutTexts::kAdvice), false);
}

bool UserConfirmsDelete(const TXString& question) {
  // The question has no default button; only an OK answer returns true.
  const TXString empty;
  return PNFC::PNUI::ShowQuestionAlert(question, empty, PNFC::PNUI::kAlertButtonNone, empty, empty, empty, empty) ==
         PNFC::PNUI::kAlertButtonOK;
}

}  // namespace Formwright::UI
