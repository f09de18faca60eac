#pragma once
// The IDs a control may take, and the one rule of their ceiling that every routine
// which gives, moves or takes IDs asks: the unique-ID rule of a control object, the
// library's renumbering, the renumbering tool and the ID field of a control's
// settings. Generated code cannot hold an ID past the ceiling, so no routine moves
// one there and no field takes one.

#include <cstddef>
#include <cstdint>

namespace Formwright {

// The first ID a control may take: 1 to 3 stand for the dialog's OK and Cancel texts and its title.
inline constexpr uint32_t kSmallestControlID = 4;
// The last: a control's texts stand in a string list at its ID, and no string list holds
// an item beyond 32767 (the exports refuse such an ID).
inline constexpr uint32_t kLargestControlID = 32767;

// Whether generated code can hold the ID as a control's. Negative IDs, which stored
// layouts may hold, lie below the ceiling. Asked of a wide number, so that an ID
// counted on from another (the last of a run of numbered controls, one moved up by
// one) is asked as it is, never wrapped round.
constexpr bool IsWithinControlIDCeiling(int64_t ID) { return ID <= int64_t{kLargestControlID}; }

// Whether that many controls, numbered one after another from the first ID, all stay
// within the ceiling.
constexpr bool ControlIDsLeftFor(int64_t firstID, std::size_t count) {
  return count == 0 || IsWithinControlIDCeiling(firstID + static_cast<int64_t>(count) - 1);
}

// The largest first ID from which that many controls stay within the ceiling when
// numbered from 4 on; 0 when even 4 leaves too few IDs.
constexpr uint32_t LastFirstControlIDFor(std::size_t count) {
  if (!ControlIDsLeftFor(kSmallestControlID, count)) return 0;
  return kLargestControlID + 1 - static_cast<uint32_t>(count);
}

}  // namespace Formwright
