/*
 * Maps Planora's major version to a layout kind and gives, for each kind, where format and record
 * blocks keep their header items and where a record's values begin. The two Bind functions read
 * the version, pick the kind, and check the object-type marker through a BlockView. Format kinds
 * 6, 7, 8, 9 and 13 each have their own header table. Record kinds are the same except that 7
 * becomes 8.
 */
#include "PNFC/Records/FormatLayout.h"

#include "PNFC/Records/BlockAccess.h"
#include "PNFC/Records/HostVersion.h"

namespace {

// The 16-bit marker starts here; the byte marker is the one at the next offset.
constexpr int32_t kMarkerOffset = 12;

// Fields follow FormatHeaderOffsets order. Only kind 6 has a short marker. Kind 6 has no wordA,
// and neither it nor kind 7 has a parametric flag.
constexpr FormatHeaderOffsets kKind6 = {true, 18, -1, 20, -1, 24};
constexpr FormatHeaderOffsets kKind7 = {false, 18, 20, 22, -1, 26};
constexpr FormatHeaderOffsets kKind8 = {false, 18, 20, 22, 26, 30};
constexpr FormatHeaderOffsets kKind9 = {false, 32, 34, 36, 40, 44};
constexpr FormatHeaderOffsets kKind13 = {false, 40, 42, 44, 48, 52};

bool MarkerHolds(HostObjectHandle handle, bool markerIsShort, int32_t objectType) {
  return BlockMarkerHolds(BlockView(handle), markerIsShort, objectType);
}

}  // namespace

// A block too small for the read answers false rather than comparing the initial 0.
bool BlockMarkerHolds(const BlockView& block, bool markerIsShort, int32_t objectType) {
  if (markerIsShort) {
    int16_t marker = 0;
    return block.Read(kMarkerOffset, marker) && marker == objectType;
  }
  uint8_t marker = 0;
  return block.Read(kMarkerOffset + 1, marker) && marker == objectType;
}

// For example, version 12 gives 9 and 14 gives 13. Versions 6 and below, including the 0 of an
// unknown version, give 6.
int32_t FormatKindForVersion(uint8_t majorVersion) {
  if (majorVersion >= 13) return 13;
  if (majorVersion >= 9) return 9;
  if (majorVersion == 8) return 8;
  if (majorVersion == 7) return 7;
  return 6;
}

int32_t RecordKindForVersion(uint8_t majorVersion) {
  // Planora 7 kept its records as Planora 8 does, though not its formats.
  const int32_t formatKind = FormatKindForVersion(majorVersion);
  // Version 7 gives format kind 7 but record kind 8, so kind 7 never reaches RecordValueAreaStart.
  return formatKind == 7 ? 8 : formatKind;
}

const FormatHeaderOffsets* FormatOffsetsOf(int32_t formatKind) {
  switch (formatKind) {
    case 6:
      return &kKind6;
    case 7:
      return &kKind7;
    case 8:
      return &kKind8;
    case 9:
      return &kKind9;
    case 13:
      return &kKind13;
    default:
      return nullptr;
  }
}

int32_t RecordValueAreaStart(int32_t recordKind) {
  switch (recordKind) {
    case 6:
      return 20;
    case 8:
      return 22;
    case 9:
      return 38;
    case 13:
      return 46;
    default:
      return -1;
  }
}

TFormatLayout BindFormatLayout(HostObjectHandle format) {
  TFormatLayout layout;
  if (format == nullptr) return layout;
  layout.kind = FormatKindForVersion(GetHostMajorVersion());
  layout.handle = format;
  // The kind here is always one of the five in FormatOffsetsOf, so the table is never null.
  layout.valid = MarkerHolds(format, FormatOffsetsOf(layout.kind)->markerIsShort, kRecordFormatObjectType);
  return layout;
}

TFormatLayout BindRecordLayout(HostObjectHandle record) {
  TFormatLayout layout;
  if (record == nullptr) return layout;
  layout.kind = RecordKindForVersion(GetHostMajorVersion());
  layout.handle = record;
  // Record kinds are 6, 8, 9 or 13, and only kind 6 keeps a short marker, matching the format
  // tables.
  layout.valid = MarkerHolds(record, layout.kind == 6, kRecordObjectType);
  return layout;
}
