#pragma once
// The objects that lie on the active layer at one moment. The tool keeps the handles
// of picked objects from one message to another, while the user may delete them; a
// handle is used again only when it still names an object of the layer.

#include <set>

#include "PNFC/Records/RecordTypes.h"

class LiveObjects {
 public:
  static LiveObjects OfActiveLayer();

  bool Holds(HostObjectHandle object) const { return object != nullptr && objects_.count(object) != 0; }

 private:
  std::set<HostObjectHandle> objects_;
};
