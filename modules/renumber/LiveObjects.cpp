#include "modules/renumber/LiveObjects.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObjectIterator.h"

bool IsOnActiveLayer(HostObjectHandle object) {
  if (object == nullptr) return false;
  const HostObjectHandle layer = HostGetActiveLayer(gHostCallback);
  if (!PNFC::PNObjects::PNLayerObj::IsLayer(layer)) return false;
  PNFC::PNObjects::PNObjectIterator member = PNFC::PNObjects::PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle at = member.GetCurrent(); at != nullptr; at = ++member)
    if (at == object) return true;
  return false;
}
