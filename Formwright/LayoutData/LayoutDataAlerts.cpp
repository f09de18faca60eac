/*
 * Shows the two host alerts about layout settings on a layer that cannot be read: a critical
 * notice, and a question whose answer becomes a bool. Each function builds its texts as TXStrings
 * and passes their counted strings to the host through the host callback.
 */
#include "Formwright/LayoutData/LayoutDataAlerts.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

namespace {

// Planora's answer and default-button codes of the question alert.
constexpr int32_t kPlanoraCancelButton = 0;
constexpr int16_t kPlanoraOKButton = 1;

}  // namespace

// Returns nothing: the notice offers no choice, so what happens to the stored block is left to the
// caller.
void AlertUnreadableLayoutData() {
  const TXString text("The layout settings stored on this layer could not be read.");
  const TXString advice(
      "Default settings are used for now. The stored settings are kept unchanged until you import a layout "
      "or confirm the layout properties.");
  HostAlertCritical(gHostCallback, text.GetCountedString(), advice.GetCountedString());
}

bool AskReplaceUnreadableLayoutData() {
  const TXString text("The layout settings stored on this layer could not be read. Replace them?");
  const TXString advice("The stored settings will be lost and the current settings stored in their place.");
  const TXString replace("Replace");
  const TXString keep("Keep");
  const TXString empty;
  // Keeping the stored settings is the default: losing them takes a deliberate choice.
  const int16_t answer = HostAlertQuestion(gHostCallback, text.GetCountedString(), advice.GetCountedString(),
                                           kPlanoraCancelButton, replace.GetCountedString(), keep.GetCountedString(),
                                           empty.GetCountedString(), empty.GetCountedString());
  // Any answer other than the OK code, including the default cancel, returns false, so the stored
  // settings are kept.
  return answer == kPlanoraOKButton;
}

}  // namespace Formwright
