/*
 * Chooses which picks get regenerated, and in what order.
 */
#include "modules/renumber/PickApplyOrder.h"

#include <algorithm>
#include <unordered_map>

// Example: picks A:5, B:4, A:6 give last places A→2 and B→1, so places 1 and 2 survive, and
// sorting by ID gives [1, 2]; the stable sort keeps click order among equal IDs.
std::vector<std::size_t> PicksInApplyOrder(std::span<const PickedControl> picks) {
  std::unordered_map<HostObjectHandle, std::size_t> lastPick;
  for (std::size_t place = 0; place < picks.size(); ++place)
    if (picks[place].object != nullptr) lastPick[picks[place].object] = place;
  std::vector<std::size_t> order;
  order.reserve(lastPick.size());
  for (std::size_t place = 0; place < picks.size(); ++place)
    if (picks[place].object != nullptr && lastPick.at(picks[place].object) == place) order.push_back(place);
  std::stable_sort(order.begin(), order.end(),
                   [picks](std::size_t a, std::size_t b) { return picks[a].id < picks[b].id; });
  return order;
}
