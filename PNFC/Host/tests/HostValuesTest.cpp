/*
 * Checks the host value helpers against hand-built bit patterns: ClassifyReal and IsNotFinite are
 * run over every floating-point category with both signs, and SwapBytes8 is checked for reversing
 * eight bytes, undoing itself, and working at an unaligned offset inside a larger buffer without
 * touching the bytes on either side.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "PNFC/Host/HostValues.h"

namespace {

// The top bit of a 64-bit pattern, which IEEE 754 doubles use as the sign.
constexpr uint64_t kSignBit = 0x8000000000000000ull;

struct RealCase {
  const char* name;
  uint64_t bits;  // of the positive value; each case is also run with the sign bit set
  RealCategory category;
};

TEST(HostValues, ClassifyRealTellsEveryCategoryOfEitherSign) {
  const RealCase cases[] = {
      {"signalling NaN, lowest payload", 0x7FF0000000000001ull, kRealSignallingNaN},
      {"signalling NaN, highest payload", 0x7FF7FFFFFFFFFFFFull, kRealSignallingNaN},
      {"quiet NaN", 0x7FF8000000000000ull, kRealQuietNaN},
      {"quiet NaN with payload", 0x7FFFFFFFFFFFFFFFull, kRealQuietNaN},
      {"infinity", 0x7FF0000000000000ull, kRealInfinite},
      {"zero", 0x0000000000000000ull, kRealZero},
      {"smallest normal", std::bit_cast<uint64_t>(std::numeric_limits<double>::min()), kRealNormal},
      {"one", std::bit_cast<uint64_t>(1.0), kRealNormal},
      {"largest finite", std::bit_cast<uint64_t>(std::numeric_limits<double>::max()), kRealNormal},
      {"smallest denormal", 0x0000000000000001ull, kRealDenormal},
      {"largest denormal", 0x000FFFFFFFFFFFFFull, kRealDenormal},
  };
  for (const RealCase& c : cases) {
    for (uint64_t sign : {uint64_t{0}, kSignBit}) {
      SCOPED_TRACE(std::string(c.name) + (sign ? ", negative" : ", positive"));
      // The value is built by bit_cast so that the exact pattern, signalling NaN payload included,
      // reaches ClassifyReal unchanged.
      const double value = std::bit_cast<double>(c.bits | sign);
      EXPECT_EQ(ClassifyReal(value), c.category);
      // Only zero, normal and denormal count as finite, so IsNotFinite must be true for both NaN
      // kinds and for infinity, whatever the sign.
      const bool finite = c.category == kRealZero || c.category == kRealNormal || c.category == kRealDenormal;
      EXPECT_EQ(IsNotFinite(value), !finite);
    }
  }
}

TEST(HostValues, SwapBytes8ReversesEightBytesAndUndoesItself) {
  uint64_t value = 0x0102030405060708ull;
  SwapBytes8(&value);
  EXPECT_EQ(value, 0x0807060504030201ull);
  SwapBytes8(&value);
  EXPECT_EQ(value, 0x0102030405060708ull);
}

TEST(HostValues, SwapBytes8WorksInPlaceOnUnalignedBytesAndTouchesNoNeighbour) {
  // Values inside a record block sit at any offset.
  unsigned char block[10] = {0xEE, 1, 2, 3, 4, 5, 6, 7, 8, 0xFF};
  // Offset 1 puts the eight bytes off any eight-byte boundary; the guard bytes at 0 and 9 must
  // come out unchanged.
  SwapBytes8(block + 1);
  const unsigned char expected[10] = {0xEE, 8, 7, 6, 5, 4, 3, 2, 1, 0xFF};
  EXPECT_EQ(std::memcmp(block, expected, sizeof block), 0);
}

}  // namespace
