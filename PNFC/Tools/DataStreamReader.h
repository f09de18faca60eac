#pragma once
// Reads one group record of a data stream into a group, checking every field against
// the bytes that are really there.

#include <cstdint>

#include "PNFC/Tools/PNDataGroup.h"

namespace PNFC::Tools {

// Deeper than any tree the system writes (layout data nests three groups deep), and
// shallow enough that a hostile stream cannot exhaust the stack.
constexpr uint32_t kMaxGroupNesting = 64;

// Reads the record at record (available bytes) into target in the module's byte
// order, deciding it if undecided; the record's own id is read and ignored. False
// when the record does not fit the bytes or contradicts itself; target may then
// hold part of the tree.
bool ReadGroupRecord(const uint8_t* record, uint32_t available, PNDataGroup& target);

}  // namespace PNFC::Tools
