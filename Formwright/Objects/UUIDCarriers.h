#pragma once
// Which control a UUID names: the one rule for every reader of a layer's controls (the
// layer's index, which a regeneration and the run's stale controls ask, and the control
// tree of the library's routines). A UUID names the first control in the layer's order
// that carries it, letter case ignored, passing over the control that asks: a control is
// never its own neighbour. An empty UUID names nobody.

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Formwright/Objects/NoCaseText.h"

namespace Formwright {

class CUUIDCarriers {
 public:
  // A control's place in the layer's order, from 0.
  using Position = std::size_t;

  void Add(const std::string& UUID, Position carrier);
  void Remove(const std::string& UUID, Position carrier);

  // The control the UUID names for the control at asker; none asks for the control tree,
  // which never links a control to itself anyway. None for an empty UUID.
  std::optional<Position> Named(const std::string& UUID, std::optional<Position> asker) const;
  // Whether a control but the one at asker carries the UUID; a control without a UUID
  // carries the empty one.
  bool IsCarriedBesides(const std::string& UUID, std::optional<Position> asker) const;
  // The controls that carry the UUID, in the layer's order.
  std::set<Position> CarriersOf(const std::string& UUID) const;

  // The same controls carry the same UUIDs, whichever letter case each was first met in.
  bool operator==(const CUUIDCarriers& other) const;

 private:
  // The first carrier in the layer's order but asker.
  std::optional<Position> FirstBesides(const std::string& UUID, std::optional<Position> asker) const;

  std::map<std::string, std::set<Position>, NoCaseStringLess> carriers_;
};

}  // namespace Formwright
