#pragma once
// A new, empty record format block of the current layout kind, made free-standing
// through Planora's auxiliary data service.

#include <cstdint>

#include "PNFC/Records/RecordTypes.h"

// The header size of a new format block of the current layout kind.
int32_t NewFormatHeaderSize();

// Asks Planora for a free-standing block of `size` bytes. When Planora gives one and
// size holds at least the header, the block is marked as a format, selected, handed
// to service 87 and given no fields. The block is answered either way (null when
// Planora gave none).
HostObjectHandle NewFormatBlock(int32_t size);
