#pragma once
// The IDs a resource can have. The layout's string lists (its texts, its help texts)
// and its tables become resources of the generated code under the IDs the layout gives
// them, so the layout properties take no other and the exports write no other.

#include <cstdint>

namespace Formwright {

inline constexpr int32_t kSmallestResourceID = -32768;
inline constexpr int32_t kLargestResourceID = 32767;

// Asked of a wide number, so that an ID derived from another is asked as it is.
constexpr bool IsResourceID(int64_t ID) { return ID >= kSmallestResourceID && ID <= kLargestResourceID; }

}  // namespace Formwright
