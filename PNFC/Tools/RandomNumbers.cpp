#include "PNFC/Tools/RandomNumbers.h"

namespace PNFC::Tools {

namespace {

// Unseeded, the sequence starts as the C run time's does.
uint32_t gRandomState = 1;

}  // namespace

void SeedRandom(uint32_t seed) { gRandomState = seed; }

int32_t NextRandom() {
  // Unsigned arithmetic: the state wraps around at 32 bits by definition.
  gRandomState = gRandomState * 214013u + 2531011u;
  return static_cast<int32_t>((gRandomState >> 16) & 0x7FFFu);
}

}  // namespace PNFC::Tools
