#pragma once
// The pseudo-random numbers of generated test texts: the classic C run-time generator
// (seed * 214013 + 2531011, bits 16 to 30 of the result), kept here rather than taken
// from the C library, whose generator and range differ between run times. The same
// seed therefore gives the same sequence on every build, 0 to 32767 each time.
//
// One sequence per module, as with the C run time: a seed stays until the next.

#include <cstdint>

namespace PNFC::Tools {

// The largest number the generator draws.
inline constexpr int32_t kRandomMax = 32767;

// Starts the sequence that seed selects.
void SeedRandom(uint32_t seed);
// The next number of the sequence, 0 to kRandomMax.
int32_t NextRandom();

}  // namespace PNFC::Tools
