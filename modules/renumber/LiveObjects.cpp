/*
 * Tells whether a handle still names a member of the active layer, only by comparing it with each
 * member, and collects the layer's control objects in one walk so that later checks are set
 * lookups.
 */
#include "modules/renumber/LiveObjects.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Objects/PNParametricObj.h"

// Null, or an active layer that is not a layer, gives false; the walk ends at the first null
// member.
bool IsOnActiveLayer(HostObjectHandle object) {
  if (object == nullptr) return false;
  const HostObjectHandle layer = HostGetActiveLayer(gHostCallback);
  if (!PNFC::PNObjects::PNLayerObj::IsLayer(layer)) return false;
  PNFC::PNObjects::PNObjectIterator member = PNFC::PNObjects::PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle at = member.GetCurrent(); at != nullptr; at = ++member)
    if (at == object) return true;
  return false;
}

bool IsControl(HostObjectHandle object) {
  return PNFC::PNObjects::PNParametricObj::IsParametricObject(object, Formwright::kControlObjectKind);
}

// With no active layer the set stays empty.
ActiveLayerControls::ActiveLayerControls() {
  const HostObjectHandle layer = HostGetActiveLayer(gHostCallback);
  if (!PNFC::PNObjects::PNLayerObj::IsLayer(layer)) return;
  PNFC::PNObjects::PNObjectIterator member = PNFC::PNObjects::PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle at = member.GetCurrent(); at != nullptr; at = ++member)
    if (IsControl(at)) controls_.insert(at);
}
