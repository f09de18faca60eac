#pragma once
// Planora's record formats (object type 47) and records (object type 48) as memory
// blocks, built and read back byte by byte. The stand-in's drawing keeps its formats
// and records in exactly these blocks, and tests compare them with what a module
// wrote. This code is the stand-in's own: it never calls the framework's reader, so a
// packing error on either side shows as a difference.
//
// Layout kinds follow Planora's major version (see FormatKindOf / RecordKindOf):
//
//   format kind | marker                | field count | word A | word B | parametric | first entry
//   6           | int16 at 12 == 47     | int16 @ 18  | -      | @ 20   | -          | 24
//   7           | byte at 13 == 47      | int16 @ 18  | @ 20   | @ 22   | -          | 26
//   8           | byte at 13 == 47      | int16 @ 18  | @ 20   | @ 22   | byte @ 26  | 30
//   9           | byte at 13 == 47      | int16 @ 32  | @ 34   | @ 36   | byte @ 40  | 44
//   13          | byte at 13 == 47      | int16 @ 40  | @ 42   | @ 44   | byte @ 48  | 52
//
//   record kind | marker                | value area from
//   6           | int16 at 12 == 48     | 20
//   8 (7 and 8) | byte at 13 == 48      | 22
//   9           | byte at 13 == 48      | 38
//   13          | byte at 13 == 48      | 46
//
// A field entry is 28 bytes: int16 type, int16 value offset (from the start of the
// record's value area), style byte, accuracy byte, and the name as a counted string
// (22 bytes, at most 21 characters). Values: types 1 and 16 an int32 (4 bytes reserved),
// 2 a byte 0/1 (2 reserved), 3, 7, 10, 11, 20, 21, 22 a double (10 reserved), 17 two
// int32 (8 reserved), text types 4, 5, 8, 9, 14, 18, 19 a slot {int16 length, int16
// offset from the value area} (4 reserved). The texts follow the fixed area in field
// order, each at an even offset, an odd length followed by one zero pad byte.
//
// Typical use, for a parametric kind with a default record:
//   auto fields = LayOutFields({{4, "Label"}, {2, "Visible"}, {3, "Width", 0, 2}});
//   auto format = BuildFormatBlock(FormatKindOf(13), fields, true);
//   auto record = BuildRecordBlock(RecordKindOf(13), fields, {std::string("A"), true, 2.5});
//   HostHandle handle = MakeBlockHandle(host.Handles(), record);
//   FieldData value = DecodeFieldValue(RecordKindOf(13), fields, BlockBytes(host.Handles(), handle), 3);

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "planora/contract/Records.h"

namespace standin {

class HandleTable;

inline constexpr int32_t kFormatObjectType = 47;
inline constexpr int32_t kRecordObjectType = 48;
inline constexpr int32_t kFieldEntrySize = 28;
inline constexpr int32_t kMostFieldNameLength = 21;

int32_t FormatKindOf(int32_t majorVersion);
int32_t RecordKindOf(int32_t majorVersion);

// The bytes a field's value occupies in the fixed area of a record (0 for the types
// that hold nothing; a negative type reserves what its absolute value reserves).
int32_t ReservedBytesOf(int32_t fieldType);
bool IsTextType(int32_t fieldType);

// One field of a format, as its entry holds it.
struct FieldEntry {
  int16_t type = 0;
  std::string name;
  uint8_t style = 0;
  uint8_t accuracy = 0;
  int16_t valueOffset = 0;
};

// Gives every field the next value offset after the previous field's reserved bytes.
// Tests that need unusual offsets change them afterwards.
std::vector<FieldEntry> LayOutFields(std::vector<FieldEntry> fields);

// Where the texts of a record begin, counted from its value area: the offset of the
// value that lies last plus its reserved bytes (for equal offsets the first field).
int32_t FixedAreaEnd(const std::vector<FieldEntry>& fields);

// A format block of the kind: header (words A and B zero), then one entry per field.
std::vector<uint8_t> BuildFormatBlock(int32_t formatKind, const std::vector<FieldEntry>& fields, bool parametric);

struct FormatDecoded {
  bool parametric = false;
  std::vector<FieldEntry> fields;
};
// Nothing when the marker is wrong or the entries do not fit in the block.
std::optional<FormatDecoded> DecodeFormatBlock(int32_t formatKind, std::span<const uint8_t> block);

// A field's value: nothing, an integer, a boolean, a double, a pair (first, second) or a text.
using LongPair = std::pair<int32_t, int32_t>;
using FieldData = std::variant<std::monostate, int32_t, bool, double, LongPair, std::string>;

// A record block of the kind for these fields, with values[i] for field i + 1 (a
// missing or mismatched value counts as zero or the empty text). Every text slot gets
// a non-zero offset, the empty ones too, and the block ends with the last text's pad.
// The texts must end where a slot reaches (planora/contract/RecordTexts.h): the builder
// does not check.
std::vector<uint8_t> BuildRecordBlock(int32_t recordKind, const std::vector<FieldEntry>& fields,
                                      const std::vector<FieldData>& values);

// Where the record's value area begins; -1 for an unknown kind.
int32_t ValueAreaStart(int32_t recordKind);
bool HasRecordMarker(int32_t recordKind, std::span<const uint8_t> block);

struct TextSlot {
  int16_t length = 0;
  int16_t offset = 0;
};
// The slot of text field index (1-based); nothing when it lies outside the block.
std::optional<TextSlot> DecodeTextSlot(int32_t recordKind, const std::vector<FieldEntry>& fields,
                                       std::span<const uint8_t> record, int index);
// Field index's value (1-based) by its type; monostate for a type that holds nothing,
// a bad marker, or a value or text that lies outside the block.
FieldData DecodeFieldValue(int32_t recordKind, const std::vector<FieldEntry>& fields, std::span<const uint8_t> record,
                           int index);

// A handle of the stand-in's table holding a copy of the bytes, and the bytes of one.
Planora::HostHandle MakeBlockHandle(HandleTable& handles, const std::vector<uint8_t>& bytes);
std::span<const uint8_t> BlockBytes(const HandleTable& handles, Planora::HostHandle handle);

}  // namespace standin
