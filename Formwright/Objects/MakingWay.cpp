#include "Formwright/Objects/MakingWay.h"

#include <algorithm>
#include <cstddef>

#include "Formwright/ControlData/ControlIDCeiling.h"

namespace Formwright {

std::optional<std::vector<int32_t>> IDsAfterMakingWay(std::span<const int32_t> numberedIDs,
                                                      std::span<const int32_t> otherIDs) {
  std::vector<int32_t> after(otherIDs.begin(), otherIDs.end());
  if (numberedIDs.empty()) return after;
  const auto smallest = static_cast<int32_t>(kSmallestControlID);
  const auto largest = static_cast<int32_t>(kLargestControlID);
  for (std::size_t at = 0; at < numberedIDs.size(); ++at) {
    if (numberedIDs[at] < smallest || numberedIDs[at] > largest) return std::nullopt;
    if (at > 0 && numberedIDs[at] <= numberedIDs[at - 1]) return std::nullopt;
  }

  // Only the controls from the first numbered ID up to the ceiling can be moved: those
  // below lie under every clash, negative ones and those past the ceiling never move
  // for a clash within it.
  std::vector<std::size_t> movable;
  for (std::size_t place = 0; place < otherIDs.size(); ++place)
    if (otherIDs[place] >= numberedIDs.front() && otherIDs[place] <= largest) movable.push_back(place);
  std::sort(movable.begin(), movable.end(),
            [otherIDs](std::size_t a, std::size_t b) { return otherIDs[a] < otherIDs[b]; });
  for (std::size_t at = 1; at < movable.size(); ++at)
    if (otherIDs[movable[at]] == otherIDs[movable[at - 1]]) return std::nullopt;

  // The moves so far, which every control not numbered from next on has taken.
  int64_t moves = 0;
  std::size_t next = 0;
  for (const int32_t ID : numberedIDs) {
    // Raised by every clash so far, the numbered control must not have come to the ceiling.
    if (ID + moves > largest) return std::nullopt;
    while (next < movable.size() && otherIDs[movable[next]] + moves < ID) {
      after[movable[next]] = static_cast<int32_t>(otherIDs[movable[next]] + moves);
      ++next;
    }
    if (next < movable.size() && otherIDs[movable[next]] + moves == ID) ++moves;
  }
  for (; next < movable.size(); ++next) {
    const int64_t moved = otherIDs[movable[next]] + moves;
    if (!IsWithinControlIDCeiling(moved)) return std::nullopt;
    after[movable[next]] = static_cast<int32_t>(moved);
  }
  return after;
}

}  // namespace Formwright
