#pragma once
// The sizes that fix where a string's buffer lives and how it grows.

#include <cstdint>

namespace PNFC::Strings {

// The object's own storage: a buffer of capacity n fits while n + 2 is below this,
// so growth requests (multiples of 16) stay inside up to capacity 112.
inline constexpr int32_t kInlineStorageBytes = 128;
// A new string has room for this many characters: capacity 32.
inline constexpr int32_t kDefaultCharacters = 30;
inline constexpr int32_t kGrowthStep = 16;
// The largest capacity: a multiple of the growth step whose block size (capacity + 1)
// still fits the 32-bit size that Planora's allocation service takes.
inline constexpr int32_t kLargestCapacity = 0x7FFFFFF0;
// A counted string's length byte.
inline constexpr int32_t kMaxCountedCharacters = 255;

inline int64_t RoundUpToGrowthStep(int64_t needed) { return (needed + kGrowthStep - 1) / kGrowthStep * kGrowthStep; }

}  // namespace PNFC::Strings
