#include "modules/renumber/LiveObjects.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObjectIterator.h"

LiveObjects LiveObjects::OfActiveLayer() {
  LiveObjects live;
  const HostObjectHandle layer = HostGetActiveLayer(gHostCallback);
  if (!PNFC::PNObjects::PNLayerObj::IsLayer(layer)) return live;
  PNFC::PNObjects::PNObjectIterator member = PNFC::PNObjects::PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle object = member.GetCurrent(); object != nullptr; object = ++member) live.objects_.insert(object);
  return live;
}
