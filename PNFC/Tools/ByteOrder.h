#pragma once
// The byte order of the numbers that the data serializer stores: the ids, totals and
// value sizes of a stream, and 32-bit numbers kept in values.
//
// A stream is written in the machine's order unless a stream read earlier turned out
// to be in the other order; then later writes follow that one, so a tree that came
// from a swapped stream goes back out swapped. "Native" is little-endian on every
// target we build, so the same tree gives the same bytes on every build.
//
// The mode is one value per module (the framework is linked into each module with
// hidden symbols), shared by every serializer, reader and writer of that module.

#include <cstdint>

namespace PNFC::Tools {

enum ByteOrderMode : int32_t {
  kByteOrderUndecided = -1,
  kByteOrderSwapped = 0,
  kByteOrderNative = 1,
};

ByteOrderMode GetByteOrderMode();
void SetByteOrderMode(ByteOrderMode mode);

uint16_t ByteSwap16(uint16_t number);
uint32_t ByteSwap32(uint32_t number);

// The number as the mode wants it stored, or as it reads back from storage: the same
// rule serves both directions. A number equal to its swap is used unchanged; otherwise
// an undecided mode is decided here, native when the swapped form is not smaller, since
// a small number read in the wrong order looks large.
uint16_t ApplyByteOrder16(uint16_t number);
uint32_t ApplyByteOrder32(uint32_t number);
// As ApplyByteOrder32, but an undecided mode is decided by comparing the two forms as
// signed numbers; a signed number value is stored this way.
int32_t ApplyByteOrderSigned32(int32_t number);

}  // namespace PNFC::Tools
