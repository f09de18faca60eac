// The module's byte-order mode and the rule that decides it.

#include "PNFC/Tools/ByteOrder.h"

namespace PNFC::Tools {

namespace {

// Starts undecided; only a read of a stream sets it back.
ByteOrderMode gByteOrderMode = kByteOrderUndecided;

// Decides an undecided mode from the comparison of the two forms, then answers the
// form the mode selects.
template <typename Number>
Number Select(Number number, Number swapped) {
  if (number == swapped) return number;
  if (gByteOrderMode == kByteOrderUndecided) gByteOrderMode = swapped >= number ? kByteOrderNative : kByteOrderSwapped;
  return gByteOrderMode == kByteOrderNative ? number : swapped;
}

}  // namespace

ByteOrderMode GetByteOrderMode() { return gByteOrderMode; }

void SetByteOrderMode(ByteOrderMode mode) { gByteOrderMode = mode; }

uint16_t ByteSwap16(uint16_t number) { return static_cast<uint16_t>((number >> 8) | (number << 8)); }

uint32_t ByteSwap32(uint32_t number) {
  return (number >> 24) | ((number >> 8) & 0x0000FF00u) | ((number << 8) & 0x00FF0000u) | (number << 24);
}

uint16_t ApplyByteOrder16(uint16_t number) { return Select(number, ByteSwap16(number)); }

uint32_t ApplyByteOrder32(uint32_t number) { return Select(number, ByteSwap32(number)); }

int32_t ApplyByteOrderSigned32(int32_t number) {
  const int32_t swapped = static_cast<int32_t>(ByteSwap32(static_cast<uint32_t>(number)));
  return Select(number, swapped);
}

}  // namespace PNFC::Tools
