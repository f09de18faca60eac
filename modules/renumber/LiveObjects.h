#pragma once
// The tool keeps the handles of picked objects from one message to another, while the
// user may delete them or make another layer active, and the regeneration of one pick
// may delete another (a control's links). A handle is used again only when it still
// names an object of the active layer: looked for right before each use, or found
// among the layer's controls while nothing that deletes a control can have run.

#include <cstddef>
#include <unordered_set>

#include "PNFC/Records/RecordTypes.h"

// Walks the active layer's members: the handle itself is never asked anything.
bool IsOnActiveLayer(HostObjectHandle object);

// Whether a live object is a control object.
bool IsControl(HostObjectHandle object);

// The control objects of the active layer, found in one walk. Writing a control's ID
// deletes nothing, and regenerating a control deletes link objects only, never a
// control: while the tool does only these, a control found here is still on the layer
// and no handle found here is dead.
class ActiveLayerControls {
 public:
  ActiveLayerControls();
  bool Holds(HostObjectHandle object) const { return object != nullptr && controls_.count(object) != 0; }
  std::size_t Count() const { return controls_.size(); }

 private:
  std::unordered_set<HostObjectHandle> controls_;
};
