#include "PNFC/PluginSupport/LibraryRoutineCall.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PluginSupport {

uint8_t CallLibraryRoutine(const char* routineName, PNPluginLibraryArgTable& arguments) {
  const TXString name(routineName);
  return HostCallLibraryRoutine(gHostCallback, name.GetCountedString(), arguments.GetParameterBlock(), -1);
}

}  // namespace PNFC::PluginSupport
