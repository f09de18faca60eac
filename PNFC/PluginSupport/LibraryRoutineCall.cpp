/*
 * Passes a routine name, as a counted string, and the caller's parameter block to Planora, and
 * shows a critical alert when the routine did not run.
 */
#include "PNFC/PluginSupport/LibraryRoutineCall.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/UI/Alerts.h"

namespace PNFC::PluginSupport {

uint8_t CallLibraryRoutine(const char* routineName, PNPluginLibraryArgTable& arguments) {
  const TXString name(routineName);
  return HostCallLibraryRoutine(gHostCallback, name.GetCountedString(), arguments.GetParameterBlock(), -1);
}

bool RunLibraryRoutineOrTell(const char* routineName, PNPluginLibraryArgTable& arguments, const TXString& notRunText,
                             const TXString& notRunAdvice) {
  // Any answer other than 1 counts as not run.
  if (CallLibraryRoutine(routineName, arguments) == 1) return true;
  PNUI::ShowCriticalAlert(notRunText + routineName, notRunAdvice);
  return false;
}

}  // namespace PNFC::PluginSupport
