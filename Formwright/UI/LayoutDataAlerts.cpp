/*
 * Answers the layout settings' questions with alerts, as an implementation of
 * ILayoutDataQuestions. LayoutDataAlerts hands every caller the same stateless instance.
 */
#include "Formwright/UI/LayoutDataAlerts.h"

#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/Alerts.h"

namespace Formwright::UI {

using namespace PNFC::PNUI;

void CLayoutDataAlerts::TellUnreadable() {
  const TXString text("The layout settings stored on this layer could not be read.");
  const TXString advice(
      "Default settings are used for now. The stored settings are kept unchanged until you import a layout "
      "or confirm the layout properties.");
  // Nothing is returned: the user is only told, and the stored block is left to the model.
  ShowCriticalAlert(text, advice);
}

bool CLayoutDataAlerts::MayReplaceUnreadable() {
  const TXString text("The layout settings stored on this layer could not be read. Replace them?");
  const TXString advice("The stored settings will be lost and the current settings stored in their place.");
  const TXString replace("Replace");
  const TXString keep("Keep");
  const TXString empty;
  // Keeping the stored settings is the default: losing them takes a deliberate choice.
  return ShowQuestionAlert(text, advice, kAlertButtonCancel, replace, keep, empty, empty) == kAlertButtonOK;
}

ILayoutDataQuestions& LayoutDataAlerts() {
  // A function-local static is built on its first call and lives until the program ends, so every
  // caller gets the same object.
  static CLayoutDataAlerts alerts;
  return alerts;
}

}  // namespace Formwright::UI
