#pragma once
// Which controls of a layer one more regeneration would change, for a run of
// regenerations that goes on until none would (RegenerationRun.h).
//
// A control's regeneration reads its own parameters and placement, and the placement
// and drawn size of the neighbours it names by UUID (its link ends meet them there).
// What it writes of the others (the IDs it moves up, the places it snaps) does not
// reach their previews until they are regenerated in turn. So a control is stale when,
// since its last regeneration in the run, its own record or placement changed, or a
// neighbour it names moved, changed its drawn size or is another control now. The
// neighbour's own link ends are not among them: a change there does not travel along a
// chain of neighbours.
//
// A regeneration that gives its control a new UUID (another control carried the old
// one) gathered the link objects of the old UUID as the control's own, which are the
// other control's: the control is stale, for its own link objects are made only by the
// next regeneration, and so is every control that carries the old UUID, whose link
// objects the regeneration may have deleted.
//
// A control the run has not regenerated is stale only when any of this happened since
// the run began: what was unsettled before is not the run's. The tracker reads the layer
// through a layer index of its own (LayerIndex.h), whose one walk, when the run begins,
// hands it each control's record as well; so which control a UUID names is the index's
// rule (UUIDCarriers.h), the one a regeneration follows. The controls stay (a
// regeneration makes and deletes only link objects), and each later look reads them
// again one by one through the index. Each control's record is looked at whole, through
// a fingerprint of its bytes, so a write of any of its parameters counts; so does any
// change of its placement.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Formwright/Objects/LayerIndex.h"
#include "Formwright/Objects/LayerMembers.h"
#include "PNFC/Records/RecordTypes.h"

namespace Formwright {

class CStaleControls {
 public:
  // Notes every control of the layer as it stands (the index's one walk of the layer);
  // nothing for a handle that is not a layer.
  explicit CStaleControls(HostObjectHandle layer);
  ~CStaleControls();
  CStaleControls(const CStaleControls&) = delete;
  CStaleControls& operator=(const CStaleControls&) = delete;

  // After the control's regeneration ended: what it read, as it is now. Nothing for an
  // object that is not one of the layer's controls.
  void NoteRegenerated(HostObjectHandle control);
  // The stale controls, in the layer's order.
  HandleList Find();

 private:
  struct SPlace;
  struct SNeighbour;
  struct SControl;
  struct SNoted;

  // What the index does not hold of the control, from its record.
  static SControl ReadOwn(HostObjectHandle object, const CLayerMembers::SFound& record);
  // The control the UUID names for the control at position, where it lies now.
  SNeighbour NeighbourNamed(std::size_t position, const std::string& UUID) const;
  // What the control at position stands on now.
  SNoted Noting(std::size_t position) const;

  // Kept for the run's life, which lies within one call of its module: the records'
  // formats stay as they are while it lasts (a regeneration changes none).
  CLayerMembers kinds_;
  // The layer's controls in its order, as last read; none for a handle that is no layer.
  std::optional<CLayerIndex> index_;
  // By position, as last read.
  std::vector<SControl> controls_;
  std::vector<SNoted> noted_;
};

}  // namespace Formwright
