#pragma once
// Where things lie in Planora's format and record blocks, by layout kind. The kind
// follows Planora's major version: older versions kept shorter headers.

#include <cstdint>

#include "PNFC/Records/RecordTypes.h"

// A bound block: its layout kind, its handle and whether its marker holds. All zero
// for a null handle.
struct TFormatLayout {
  int32_t kind = 0;
  HostObjectHandle handle = nullptr;
  bool valid = false;
};

// Offsets in a format block of one kind; -1 where the kind has no such item.
struct FormatHeaderOffsets {
  bool markerIsShort;  // the marker is a 16-bit value at 12, else the byte at 13
  int32_t fieldCount;  // 16-bit signed
  int32_t wordA;       // 16-bit
  int32_t wordB;       // 32-bit
  int32_t parametricFlag;
  int32_t firstEntry;  // also the header size of a new format block
};

int32_t FormatKindForVersion(uint8_t majorVersion);
int32_t RecordKindForVersion(uint8_t majorVersion);

// Null for a kind that does not exist.
const FormatHeaderOffsets* FormatOffsetsOf(int32_t formatKind);
// Where a record's value area begins; -1 for a kind that does not exist.
int32_t RecordValueAreaStart(int32_t recordKind);

class BlockView;

// Whether the block carries the object type's marker where blocks of the kind keep it.
bool BlockMarkerHolds(const BlockView& block, bool markerIsShort, int32_t objectType);

// Binds a handle at the kind that Planora's major version gives.
TFormatLayout BindFormatLayout(HostObjectHandle format);
TFormatLayout BindRecordLayout(HostObjectHandle record);
