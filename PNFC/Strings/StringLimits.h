#pragma once
// The sizes that fix where a string's buffer lives and how it grows.

#include <cstdint>

#include "planora/contract/StringObjects.h"

namespace PNFC::Strings {

// Planora fills strings by the same rules, so they are the contract's.
// The object's own storage: a buffer of capacity n fits while n + 2 is below this,
// so growth requests (multiples of 16) stay inside up to capacity 112.
inline constexpr int32_t kInlineStorageBytes = Planora::kStringInlineBytes;
// A new string has room for this many characters: capacity 32.
inline constexpr int32_t kDefaultCharacters = 30;
inline constexpr int32_t kGrowthStep = Planora::kStringGrowthStep;
inline constexpr int32_t kLargestCapacity = Planora::kStringLargestCapacity;
// A counted string's length byte.
inline constexpr int32_t kMaxCountedCharacters = Planora::kCountedStringMaxLength;

inline int64_t RoundUpToGrowthStep(int64_t needed) { return Planora::RoundUpToStringGrowthStep(needed); }

}  // namespace PNFC::Strings
