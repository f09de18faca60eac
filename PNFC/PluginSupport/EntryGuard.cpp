#include "PNFC/PluginSupport/EntryGuard.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Strings/CountedStrings.h"

namespace PNFC::PluginSupport {

void AlertOperationFailed() noexcept {
  // Built in plain buffers: the failure may have come from running out of memory.
  unsigned char text[256];
  unsigned char advice[256];
  TextToCountedString("The operation could not be completed.", text, sizeof text);
  TextToCountedString("An unexpected error occurred inside the plug-in.",
                      advice, sizeof advice);
  HostAlertCritical(gHostCallback, text, advice);
}

}  // namespace PNFC::PluginSupport
