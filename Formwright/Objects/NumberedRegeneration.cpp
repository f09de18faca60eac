#include "Formwright/Objects/NumberedRegeneration.h"

#include <algorithm>
#include <unordered_map>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "PNFC/Host/ScopedUpdatesOff.h"
#include "PNFC/Objects/PNParametricObj.h"

namespace Formwright {

std::vector<std::size_t> InRegenerationOrder(std::span<const SNumberedObject> numbered) {
  std::unordered_map<HostObjectHandle, std::size_t> lastPlace;
  for (std::size_t place = 0; place < numbered.size(); ++place)
    if (numbered[place].object != nullptr) lastPlace[numbered[place].object] = place;
  std::vector<std::size_t> order;
  order.reserve(lastPlace.size());
  for (std::size_t place = 0; place < numbered.size(); ++place)
    if (numbered[place].object != nullptr && lastPlace.at(numbered[place].object) == place) order.push_back(place);
  std::stable_sort(order.begin(), order.end(),
                   [numbered](std::size_t a, std::size_t b) { return numbered[a].ID < numbered[b].ID; });
  return order;
}

// Written only when another control's regeneration moved it: the run's index of the
// layer then holds the moved ID until the control's own regeneration reads it again,
// which asks the index nothing of its own control (RegenerationRun.h).
void RegenerateNumbered(CRegenerationRun& run, const SNumberedObject& control) {
  PNFC::PNObjects::PNParametricObj object(control.object);
  if (object.GetParameterLong(kParamCtrlID) != control.ID) {
    const PNFC::Host::ScopedUpdatesOff updatesOff;
    object.SetParameterLong(kParamCtrlID, control.ID);
  }
  run.Regenerate(control.object);
}

bool RegenerateNumberedSettled(HostObjectHandle layer, std::span<const SNumberedObject> controls) {
  {
    const PNFC::Host::ScopedUpdatesOff updatesOff;
    for (const SNumberedObject& control : controls)
      if (control.object != nullptr)
        PNFC::PNObjects::PNParametricObj(control.object).SetParameterLong(kParamCtrlID, control.ID);
  }
  CRegenerationRun run(layer);
  for (const std::size_t place : InRegenerationOrder(controls)) RegenerateNumbered(run, controls[place]);
  return run.Settle();
}

}  // namespace Formwright
