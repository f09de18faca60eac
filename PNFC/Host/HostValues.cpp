/*
 * Classifies doubles from their raw IEEE 754 bits, with IsNotFinite built on that classification.
 * It also reverses the bytes of eight-byte values in place.
 */
#include "PNFC/Host/HostValues.h"

#include <bit>
#include <utility>

namespace {

constexpr uint64_t kExponentMask = 0x7FF0000000000000ull;
constexpr uint64_t kFractionMask = 0x000FFFFFFFFFFFFFull;
// A NaN whose highest fraction bit is set is quiet.
constexpr uint64_t kQuietBit = 0x0008000000000000ull;

}  // namespace

// The sign bit is masked away. For example, 1.0 (0x3FF0000000000000) is normal, -0.0 is zero,
// 0x7FF0000000000000 is infinite and 0x7FF8000000000000 is a quiet NaN.
RealCategory ClassifyReal(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const uint64_t exponent = bits & kExponentMask;
  const uint64_t fraction = bits & kFractionMask;
  if (exponent == kExponentMask) {
    if (fraction == 0) return kRealInfinite;
    return (fraction & kQuietBit) != 0 ? kRealQuietNaN : kRealSignallingNaN;
  }
  if (exponent == 0) return fraction == 0 ? kRealZero : kRealDenormal;
  return kRealNormal;
}

bool IsNotFinite(double value) {
  const RealCategory category = ClassifyReal(value);
  return category != kRealZero && category != kRealNormal && category != kRealDenormal;
}

// Four swaps, exchanging byte i with byte 7-i, turn bytes 01..08 into 08..01.
void SwapBytes8(void* value) {
  auto* bytes = static_cast<unsigned char*>(value);
  for (int i = 0; i < 4; ++i) std::swap(bytes[i], bytes[7 - i]);
}
