#include "PNFC/PluginSupport/EntryGuard.h"

#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/Alerts.h"

namespace PNFC::PluginSupport {

void AlertOperationFailed() noexcept {
  // Both texts are short enough to live in the strings' own storage, so telling the
  // user needs no memory even when the failure came from running out of it.
  const TXString text("The operation could not be completed.");
  const TXString advice("An unexpected error occurred inside the plug-in.");
  PNUI::ShowCriticalAlert(text, advice);
}

}  // namespace PNFC::PluginSupport
