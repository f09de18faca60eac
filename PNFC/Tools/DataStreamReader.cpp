// The bounded reader of group records.

#include "PNFC/Tools/DataStreamReader.h"

#include "PNFC/Tools/ByteOrder.h"
#include "PNFC/Tools/LittleEndian.h"

namespace PNFC::Tools {

namespace {

constexpr uint32_t kHeaderSize = 6;       // id and total
constexpr uint32_t kSizeFieldSize = 4;    // a value's size, or the terminator
constexpr uint32_t kSmallestRecord = 10;  // header and terminator

uint32_t ReadNumber32(const uint8_t* at) { return ApplyByteOrder32(LoadLittleEndian32(at)); }

// The record's group is target itself for the outermost record (its id is read and
// ignored), or a new subgroup of target. The numbers are read in the order the layout
// gives them, since the first one whose two readings differ decides the byte order.
bool ReadRecord(const uint8_t* record, uint32_t available, PNDataGroup& target, bool intoSubgroup, uint32_t depth) {
  if (depth > kMaxGroupNesting) return false;
  if (available < 2) return false;
  const uint16_t id = ApplyByteOrder16(LoadLittleEndian16(record));
  PNDataGroup& group = intoSubgroup ? *target.AddGroup(id, nullptr) : target;
  if (available < kHeaderSize) return false;
  const uint32_t total = ReadNumber32(record + 2);
  if (available < kSmallestRecord) return false;
  // A record never claims more than is there: an outermost total beyond the buffer
  // would otherwise send the subgroup walk past its end.
  if (total > available) return false;

  // Sums below are 64-bit: a size near 2^32 must not wrap round into range.
  uint64_t position = kHeaderSize;
  for (uint32_t index = 0;; ++index) {
    const uint32_t size = ReadNumber32(record + position);
    if (size == 0) {
      position += kSizeFieldSize;
      break;
    }
    if (position + kSizeFieldSize + size > available) return false;
    group.SetValue(PNDataValue(record + position + kSizeFieldSize, size), index, nullptr);
    position += kSizeFieldSize + size;
    if (position + kSizeFieldSize > available) return false;
  }

  if (total < position) return false;
  uint64_t remaining = total - position;
  while (remaining > 0) {
    if (position + kHeaderSize > available) return false;
    const uint8_t* sub = record + position;
    const uint32_t subTotal = ReadNumber32(sub + 2);
    if (subTotal > remaining) return false;
    if (!ReadRecord(sub, subTotal, group, true, depth + 1)) return false;
    position += subTotal;
    remaining -= subTotal;
  }
  return true;
}

}  // namespace

bool ReadGroupRecord(const uint8_t* record, uint32_t available, PNDataGroup& target) {
  if (record == nullptr) available = 0;
  return ReadRecord(record, available, target, false, 0);
}

}  // namespace PNFC::Tools
