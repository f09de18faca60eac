/*
 * Serves the general coded service by dispatching on the code. One code hands out the host's
 * interface entry, and two others pass their input to the layer-elevation and relation-request
 * handlers. Any other code answers 0. InstallCodedServices registers the function with the host.
 */
#include "planora/standin/CodedServices.h"

#include "planora/contract/Callback.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingServices.h"
#include "planora/standin/HostService.h"
#include "planora/standin/Interfaces.h"
#include "planora/standin/RelationRequests.h"

namespace standin {

namespace {

// The fourth argument is ignored.
int32_t PN_CDECL ServeCodedCall(int32_t code, void* input, void* output, int32_t /*alwaysOne*/) {
  switch (code) {
    case Planora::kServiceCodeInterfaceEntry:
      // A null output answers 0 and stores nothing.
      if (output == nullptr) return 0;
      *static_cast<Planora::HostInterfaceEntry**>(output) = CurrentInterfaces().Entry();
      return 1;
    case Planora::kServiceCodeLayerElevation:
      // The handlers' success becomes 1 and their failure 0.
      return ServeLayerElevation(input, output) ? 1 : 0;
    case Planora::kServiceCodeRelateObjects:
      return ServeRelationRequest(input) ? 1 : 0;
    default:
      return 0;
  }
}

}  // namespace

void InstallCodedServices(Host& host) { InstallService<Planora::Services::CallService, &ServeCodedCall>(host); }

}  // namespace standin
