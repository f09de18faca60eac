/*
 * Builds the refusals that stop an export. Each factory composes a sentence saying which user text
 * cannot go into generated code and why, and pairs it with advice. Show puts both into a critical
 * alert. The refusals about controls share ControlWords, so the user can find the control by its
 * ID and by its name as typed.
 */
#include "Source/PLSExporter/CExportRefused.h"

#include "Formwright/ControlData/CControlData.h"
#include "PNFC/UI/Alerts.h"

namespace PLSExporter {

namespace {

// "control 7 "Name"": the ID finds the control in the drawing, the name as the user typed it.
TXString ControlWords(const Formwright::CControlData& data) {
  TXString words;
  // ID is cast to unsigned to match %u whatever its stored type. ID 7 with the name Ok gives:
  // control 7 "Ok".
  words.Format("control %u \"%s\"", static_cast<unsigned>(data.ID), data.name.GetText());
  return words;
}

// Shared by the three refusals about names that cannot become identifiers.
constexpr const char* kIdentifierAdvice =
    "Use letters, digits and underscores, then export again. Nothing was written.";

// Shared by the two line-break refusals, one for a control's text and one for the dialog's own.
constexpr const char* kLineBreakAdvice = "Write the text on one line, then export again. Nothing was written.";

}  // namespace

CExportRefused CExportRefused::ControlNameUnusable(const Formwright::CControlData& data) {
  // The sentence names the control twice over: by the ID and by the name.
  return CExportRefused("The layout cannot be exported: the name of " + ControlWords(data) +
                            " has no letter, digit or underscore to name it in the script.",
                        kIdentifierAdvice);
}

CExportRefused CExportRefused::LayoutNameUnusable(const TXString& name) {
  return CExportRefused("The layout cannot be exported: its name \"" + name +
                            "\" has no letter, digit or underscore to name the script's procedure.",
                        kIdentifierAdvice);
}

CExportRefused CExportRefused::VariableUnusable(const TXString& variableName, const char* what, const TXString& text) {
  // what is spliced in as given, so the sentence reads "the name ..." or "the type ...".
  return CExportRefused("The layout cannot be exported: the " + TXString(what) + " \"" + text +
                            "\" of the layout variable \"" + variableName + "\" has no letter, digit or underscore.",
                        kIdentifierAdvice);
}

CExportRefused CExportRefused::NotANumber(const Formwright::CControlData& data, const char* what,
                                          const TXString& text) {
  // The advice lists the characters that make a number text unusable, so the user knows what to
  // remove.
  return CExportRefused("The layout cannot be exported: the " + TXString(what) + " of " + ControlWords(data) +
                            " is \"" + text + "\", which cannot stand where the script needs a number.",
                        "A number or a $name may not hold a line break, a semicolon, a brace, a quote, a "
                        "parenthesis or a comma. Nothing was written.");
}

CExportRefused CExportRefused::IDTooLarge(const Formwright::CControlData& data) {
  TXString text;
  // ControlWords is formatted through %s, so its text is inserted as it stands and not read as a
  // format.
  text.Format("The layout cannot be exported: %s has the ID %u, and no string list holds a text beyond 32767.",
              ControlWords(data).GetText(), static_cast<unsigned>(data.ID));
  return CExportRefused(text, "Renumber the controls so that every ID lies between 4 and 32767. Nothing was written.");
}

CExportRefused CExportRefused::LineBreakInText(const Formwright::CControlData& data, const char* what,
                                               const TXString& text) {
  return CExportRefused("The layout cannot be exported: the " + TXString(what) + " of " + ControlWords(data) +
                            " is \"" + text + "\", which holds a line break that a PlanoScript text cannot hold.",
                        kLineBreakAdvice);
}

CExportRefused CExportRefused::LineBreakInDialogText(const char* what, const TXString& text) {
  return CExportRefused("The layout cannot be exported: the dialog's " + TXString(what) + " is \"" + text +
                            "\", which holds a line break that a PlanoScript text cannot hold.",
                        kLineBreakAdvice);
}

// text_ becomes the alert's message and advice_ its advice.
void CExportRefused::Show() const { PNFC::PNUI::ShowCriticalAlert(text_, advice_); }

}  // namespace PLSExporter
