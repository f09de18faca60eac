/*
 * Puts this call's callback, interface entry and IHostServices into the framework's globals on
 * construction, and on destruction puts back the ones that were there before.
 */
#include "PNFC/PluginSupport/HostCallFrame.h"

#include "PNFC/Host/HostInterfaces.h"

namespace PNFC::PluginSupport {

HostCallFrame::HostCallFrame(HostCallback callback)
    : savedCallback_(gHostCallback), savedInterfaceEntry_(gHostInterfaceEntry), savedServices_(gHostServices) {
  SetHostCallback(callback);
  HostFetchInterfaceEntry(callback);
  void* services = nullptr;
  // When the query fails the services become null, so the outer call's pointer is not used by this
  // call.
  gHostServices = QueryHostInterface(&Planora::IID_IHostServices, &services) == 0
                      ? static_cast<Planora::IHostServices*>(services)
                      : nullptr;
}

HostCallFrame::~HostCallFrame() {
  // This call's own services are released before the outer call's pointer comes back.
  ReleaseHostInterface(gHostServices);
  gHostServices = savedServices_;
  gHostInterfaceEntry = savedInterfaceEntry_;
  gHostCallback = savedCallback_;
}

}  // namespace PNFC::PluginSupport
