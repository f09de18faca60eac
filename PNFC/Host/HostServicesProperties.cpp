// Wrappers of the property services of a parametric kind and of object variables.
#include "PNFC/Host/HostServices.h"

namespace Svc = Planora::Services;
using PNFC::Host::BoolResult;
using PNFC::Host::CallService;

// The object is given as an int32_t id, not a HostHandle. BoolResult turns the answer into a bool.
bool HostSetObjectProperty(HostCallback callback, int32_t objectId, int32_t property, int32_t value) {
  return BoolResult(CallService<Svc::SetObjectProperty>(callback, objectId, property, value));
}

// This takes the same three integers as HostSetObjectProperty, in the same order.
bool HostSelector872(HostCallback callback, int32_t objectId, int32_t property, int32_t value) {
  return BoolResult(CallService<Svc::Selector872>(callback, objectId, property, value));
}

// The raw 32-bit answer is returned unconverted.
int32_t HostSelector896(HostCallback callback, int32_t objectId) {
  return CallService<Svc::Selector896>(callback, objectId);
}

// text is a counted string. entryIndex and flag are forwarded as given.
int32_t HostSetObjectPropertyString(HostCallback callback, int32_t objectId, int32_t property, int32_t entryIndex,
                                    const unsigned char* text, int32_t flag) {
  return CallService<Svc::SetObjectPropertyString>(callback, objectId, property, entryIndex, text, flag);
}

// The object is taken by handle here, and a fixed 1 is appended after value.
int32_t HostSetObjectVariable(HostCallback callback, Planora::HostHandle object, int32_t variable,
                              Svc::HostVariableBlock* value) {
  return CallService<Svc::SetObjectVariable>(callback, object, variable, value, int32_t{1});
}
