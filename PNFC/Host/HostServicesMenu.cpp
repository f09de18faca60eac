// Wrappers of the services that menu commands add: the selection walk, the last step
// of a redraw, the module's own ID and its registration for Planora's messages.
#include "PNFC/Host/HostServices.h"

namespace Svc = Planora::Services;
using Planora::HostHandle;
using PNFC::Host::BoolResult;
using PNFC::Host::CallService;
using PNFC::Host::ShortResult;

bool HostIsObjectSelected(HostCallback callback, HostHandle object) {
  return BoolResult(CallService<Svc::IsObjectSelected>(callback, object));
}

HostHandle HostFirstSelectedObject(HostCallback callback) { return CallService<Svc::FirstSelectedObject>(callback); }

void HostUpdateRect(HostCallback callback, Planora::HostRect* area, int32_t flag) {
  CallService<Svc::UpdateRect>(callback, area, flag);
}

int16_t HostGetPluginId(HostCallback callback) { return ShortResult(CallService<Svc::GetPluginId>(callback)); }

int32_t HostRegisterNotification(HostCallback callback, int16_t pluginId, int32_t message) {
  return CallService<Svc::RegisterNotification>(callback, int32_t{pluginId}, message);
}

void HostUnregisterNotification(HostCallback callback, int16_t pluginId, int32_t message) {
  CallService<Svc::UnregisterNotification>(callback, int32_t{pluginId}, message);
}
