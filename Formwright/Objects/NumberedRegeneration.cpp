#include "Formwright/Objects/NumberedRegeneration.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/MakingWay.h"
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

namespace {

// The places, in the regeneration order, of the objects that will be regenerated.
using Order = std::vector<std::size_t>;

// Writes each object's ID, regenerating nothing (the caller has Planora's updates off):
// before any regeneration, so that no ID as it stood before the numbering moves another.
void WriteNumberedIDs(std::span<const SNumberedObject> controls) {
  for (const SNumberedObject& control : controls)
    if (control.object != nullptr)
      PNFC::PNObjects::PNParametricObj(control.object).SetParameterLong(kParamCtrlID, control.ID);
}

bool RegenerateInOrder(CRegenerationRun& run, std::span<const SNumberedObject> controls, const Order& order) {
  for (const std::size_t place : order) RegenerateNumbered(run, controls[place]);
  return run.Settle();
}

// The controls of the layer not numbered that move, and the IDs they end with, as the
// sweep works them out (MakingWay.h); none when it is not sure, or when a numbered
// object is no control of the layer (its regeneration would make way elsewhere, or not
// at all). The layer's controls are those the run found: no walk of the layer more.
std::optional<std::vector<SNumberedObject>> MakeWayAtOnce(const CRegenerationRun& run, std::span<const SNumberedObject> controls,
                                      const Order& order) {
  const HandleList layerControls = run.GetControls();
  std::unordered_set<HostObjectHandle> numbered;
  for (const std::size_t place : order) numbered.insert(controls[place].object);
  std::size_t numberedOnLayer = 0;
  std::vector<HostObjectHandle> others;
  std::vector<int32_t> IDs;
  for (const HostObjectHandle control : layerControls) {
    if (numbered.count(control) != 0) {
      ++numberedOnLayer;
      continue;
    }
    others.push_back(control);
    IDs.push_back(PNFC::PNObjects::PNParametricObj(control).GetParameterLong(kParamCtrlID));
  }
  if (numberedOnLayer != numbered.size()) return std::nullopt;
  std::vector<int32_t> numberedIDs;
  numberedIDs.reserve(order.size());
  for (const std::size_t place : order) numberedIDs.push_back(controls[place].ID);
  const std::optional<std::vector<int32_t>> after = IDsAfterMakingWay(numberedIDs, IDs);
  if (!after) return std::nullopt;
  std::vector<SNumberedObject> moved;
  for (std::size_t at = 0; at < others.size(); ++at)
    if ((*after)[at] != IDs[at]) moved.push_back({others[at], (*after)[at]});
  return moved;
}

}  // namespace

bool RegenerateNumberedSettled(HostObjectHandle layer, std::span<const SNumberedObject> controls) {
  const Order order = InRegenerationOrder(controls);
  // The IDs are written once the run noted the layer, as the regenerations' moves would
  // be: the controls that make way are the run's to settle. Where the sweep answers, no
  // regeneration then finds its ID held, so none moves another and none is given its
  // ID again; where it does not, the regenerations move them step by step. The numbered
  // controls are all regenerated, so what the run noted of them before their new IDs
  // makes no difference.
  CRegenerationRun run(layer);
  const std::optional<std::vector<SNumberedObject>> madeWay = MakeWayAtOnce(run, controls, order);
  {
    const PNFC::Host::ScopedUpdatesOff updatesOff;
    WriteNumberedIDs(controls);
    if (madeWay) WriteNumberedIDs(*madeWay);
  }
  return RegenerateInOrder(run, controls, order);
}

bool RegenerateNumberedStepByStep(HostObjectHandle layer, std::span<const SNumberedObject> controls) {
  {
    const PNFC::Host::ScopedUpdatesOff updatesOff;
    WriteNumberedIDs(controls);
  }
  CRegenerationRun run(layer);
  return RegenerateInOrder(run, controls, InRegenerationOrder(controls));
}

}  // namespace Formwright
