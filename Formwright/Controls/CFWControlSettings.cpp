// The two settings buttons of a control object: the settings every control has, and
// the presentation editor of the control's type.
#include "Formwright/Controls/CCommonControl.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/UI/CCommonSettingsDialog.h"
#include "Formwright/UI/DialogAlerts.h"
#include "PNFC/UI/Alerts.h"

namespace Formwright {

namespace {

constexpr int32_t kTexts = 12000;
constexpr int32_t kNoPresentationEditor = 23;

}  // namespace

void CFWControl::ShowCommonSettings() {
  if (control_ == nullptr || data_ == nullptr) return;
  UI::CCommonSettingsDialog dialog(control_, data_);
  if (dialog.RunDialogLayout() == PNFC::PNUI::kOK) dialog.StoreSettings(data_);
}

void CFWControl::TellUnstoredSettings() const {
  if (unstored_.empty()) return;
  std::vector<TXString> names;
  for (const int32_t index : unstored_) names.push_back(GetParameterName(index));
  UI::AlertUnstoredSettings(names);
}

void CFWControl::ShowControlSettings() {
  if (control_ != nullptr && control_->GetEditFlags().hasPresentationEditor) {
    control_->EditPresentation();
    return;
  }
  const TXString text(kTexts, kNoPresentationEditor);
  const TXString empty;
  PNFC::PNUI::ShowInformationAlert(text, empty, false);
}

}  // namespace Formwright
