#pragma once
// Which controls of a layer one more regeneration would change, for a run of
// regenerations that goes on until none would (RegenerationRun.h).
//
// A control's regeneration reads its own parameters and placement, and the placement
// and drawn size of the neighbours it names by UUID (its link ends meet them there;
// which control a UUID names is the rule of UUIDCarriers.h, the layer index's).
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
// the run began: what was unsettled before is not the run's. The layer is walked once,
// when the run begins; its controls stay (a regeneration makes and deletes only link
// objects), and each later look reads them one by one. Each control's record is looked
// at whole, through a fingerprint of its bytes, so a write of any of its parameters
// counts; so does any change of its placement.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Formwright/Objects/LayerIndex.h"
#include "Formwright/Objects/LayerMembers.h"
#include "Formwright/Objects/UUIDCarriers.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Records/RecordTypes.h"

namespace Formwright {

class CStaleControls {
 public:
  // Notes every control of the layer as it stands (one walk of the layer); nothing for
  // a handle that is not a layer.
  explicit CStaleControls(HostObjectHandle layer);
  ~CStaleControls();
  CStaleControls(const CStaleControls&) = delete;
  CStaleControls& operator=(const CStaleControls&) = delete;

  // After the control's regeneration ended: what it read, as it is now. Nothing for an
  // object that is not one of the layer's controls.
  void NoteRegenerated(HostObjectHandle control);
  // The stale controls, in the layer's order.
  HandleList Find();
  // Every control of the layer, in its order: those the walk found.
  HandleList GetControls() const;

 private:
  struct SPlace;
  struct SNeighbour;
  struct SControl;
  struct SNoted;

  // The control's fingerprint and location as they are now; the reader of its record,
  // or null for an object that is no control.
  const PNFC::PNObjects::PNParameterReader* ReadPlacement(HostObjectHandle object, SControl& control);
  // One control as its record and placement hold it now; false for an object that is
  // no control.
  bool ReadControl(HostObjectHandle object, SControl& control);
  // The control at position read again; false when it is no control any more.
  bool Reread(std::size_t position);
  // The control the UUID names for the control at position, where it was last read.
  SNeighbour NeighbourNamed(std::size_t position, const std::string& UUID) const;
  // What the control at position stands on now.
  SNoted Noting(std::size_t position) const;

  // Kept for the run's life, which lies within one call of its module: the records'
  // formats stay as they are while it lasts (a regeneration changes none).
  CLayerMembers kinds_;
  // As last read, in the layer's order.
  std::vector<SControl> controls_;
  std::unordered_map<HostObjectHandle, std::size_t> positions_;
  // The positions of the controls that carry each UUID, and which of them a UUID names
  // for a control: the rule the regeneration follows through the layer's index.
  CUUIDCarriers byUUID_;
  // By position.
  std::vector<SNoted> noted_;
};

}  // namespace Formwright
