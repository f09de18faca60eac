/*
 * Opens what a control object's two settings buttons show and reports the parameters that could
 * not be stored. ShowCommonSettings and ShowControlSettings edit the control's data in place and
 * store it only when the user confirms. TellUnstoredSettings is run later and reads the control's
 * list of unstored parameter indexes.
 */
#include "Formwright/UI/ControlSettingsButtons.h"

#include <vector>

#include "Formwright/UI/CCommonSettingsDialog.h"
#include "Formwright/UI/DialogAlerts.h"
#include "Formwright/UI/DialogTexts.h"
#include "Formwright/UI/PresentationEditors.h"
#include "PNFC/UI/Alerts.h"

namespace Formwright::UI {

namespace {

constexpr int32_t kNoPresentationEditor = 23;

}  // namespace

void ShowCommonSettings(CFWControl& control) {
  CControlData* data = control.GetControlData();
  // Both the control and its data are needed; without either, nothing opens and nothing is said.
  if (control.GetControl() == nullptr || data == nullptr) return;
  CCommonSettingsDialog dialog(control.GetControl(), data);
  // StoreSettings runs only on OK, so a cancelled dialog leaves the data as it was.
  if (dialog.RunDialogLayout() == PNFC::PNUI::kOK) dialog.StoreSettings(data);
}

void TellUnstoredSettings(const CFWControl& control) {
  if (control.GetUnstoredParameters().empty()) return;
  std::vector<TXString> names;
  // Each unstored index becomes its parameter's name, in the order the control lists them.
  for (const int32_t index : control.GetUnstoredParameters()) names.push_back(control.GetParameterName(index));
  AlertUnstoredSettings(names);
}

void ShowControlSettings(CFWControl& control) {
  if (CControlData* data = control.GetControlData()) {
    if (const PresentationEditor edit = FindPresentationEditor(*data)) {
      edit(*data);
      return;
    }
  }
  // Reached both when the control has no data and when its type has no editor.
  const TXString text(kDialogTexts, kNoPresentationEditor);
  const TXString empty;
  PNFC::PNUI::ShowInformationAlert(text, empty, false);
}

}  // namespace Formwright::UI
