#include "planora/standin/RecordBlocks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "planora/standin/Handles.h"

namespace standin {

namespace {

// One row per format kind; every offset counts from the start of the block.
struct FormatHeader {
  int32_t kind;
  bool markerIsShort;  // kind 6: an int16 at 12, elsewhere the byte at 13
  int32_t countAt;
  int32_t wordAAt;  // -1: none
  int32_t wordBAt;
  int32_t parametricAt;  // -1: never parametric
  int32_t firstEntryAt;
};

// A format kind with no row here makes BuildFormatBlock return an empty block and
// DecodeFormatBlock return nothing.
constexpr FormatHeader kFormatHeaders[] = {
    {6, true, 18, -1, 20, -1, 24},  {7, false, 18, 20, 22, -1, 26},  {8, false, 18, 20, 22, 26, 30},
    {9, false, 32, 34, 36, 40, 44}, {13, false, 40, 42, 44, 48, 52},
};

const FormatHeader* HeaderOf(int32_t formatKind) {
  for (const FormatHeader& header : kFormatHeaders)
    if (header.kind == formatKind) return &header;
  return nullptr;
}

constexpr int32_t kMarkerAt = 12;

// Writes without a bounds check, so callers size the block first.
template <class T>
void Put(std::vector<uint8_t>& block, int32_t at, T value) {
  std::memcpy(block.data() + at, &value, sizeof value);
}

template <class T>
bool Get(std::span<const uint8_t> block, int64_t at, T& value) {
  // Compares in 64 bits so a large offset cannot wrap. A read past the end leaves value unchanged
  // and returns false.
  if (at < 0 || at + static_cast<int64_t>(sizeof value) > static_cast<int64_t>(block.size())) return false;
  std::memcpy(&value, block.data() + at, sizeof value);
  return true;
}

// Kind 6 stores the object type as an int16 at 12; the other kinds store it as the single byte at
// 13.
void PutMarker(std::vector<uint8_t>& block, bool markerIsShort, int32_t objectType) {
  if (markerIsShort)
    Put(block, kMarkerAt, static_cast<int16_t>(objectType));
  else
    block[kMarkerAt + 1] = static_cast<uint8_t>(objectType);
}

bool HasMarker(std::span<const uint8_t> block, bool markerIsShort, int32_t objectType) {
  if (markerIsShort) {
    int16_t marker = 0;
    return Get(block, kMarkerAt, marker) && marker == objectType;
  }
  uint8_t marker = 0;
  return Get(block, kMarkerAt + 1, marker) && marker == objectType;
}

// Rounds up to even: 5 becomes 6, and 4 stays 4.
int32_t PaddedLength(std::size_t length) { return static_cast<int32_t>(length + (length & 1)); }

}  // namespace

// Versions 9 to 12 share kind 9, versions 13 and above use kind 13, and anything below 7 is kind
// 6.
int32_t FormatKindOf(int32_t majorVersion) {
  if (majorVersion >= 13) return 13;
  if (majorVersion >= 9) return 9;
  if (majorVersion == 8) return 8;
  if (majorVersion == 7) return 7;
  return 6;
}

int32_t RecordKindOf(int32_t majorVersion) {
  const int32_t formatKind = FormatKindOf(majorVersion);
  // Records of versions 7 and 8 share one layout, so format kind 7 maps to record kind 8;
  // ValueAreaStart has no kind 7.
  return formatKind == 7 ? 8 : formatKind;
}

int32_t ReservedBytesOf(int32_t fieldType) {
  // A negative type reserves the same bytes as its absolute value. IsTextType and the record
  // builder and decoder match the type itself, though, so such a field gets no value written and
  // decodes to monostate.
  switch (std::abs(fieldType)) {
    case 1:
    case 16:
      return 4;
    case 2:
      // Type 2 reserves two bytes, though its value is one byte.
      return 2;
    case 3:
    case 7:
    case 10:
    case 11:
    case 20:
    case 21:
    case 22:
      return 10;
    case 17:
      return 8;
    case 4:
    case 5:
    case 8:
    case 9:
    case 14:
    case 18:
    case 19:
      return 4;
    default:
      return 0;
  }
}

bool IsTextType(int32_t fieldType) {
  switch (fieldType) {
    case 4:
    case 5:
    case 8:
    case 9:
    case 14:
    case 18:
    case 19:
      return true;
    default:
      return false;
  }
}

std::vector<FieldEntry> LayOutFields(std::vector<FieldEntry> fields) {
  int32_t next = 0;
  for (FieldEntry& field : fields) {
    // Offsets follow the vector's order. With the header's example, Label gets 0, Visible 4 and
    // Width 6.
    field.valueOffset = static_cast<int16_t>(next);
    next += ReservedBytesOf(field.type);
  }
  return fields;
}

int32_t FixedAreaEnd(const std::vector<FieldEntry>& fields) {
  const FieldEntry* last = nullptr;
  for (const FieldEntry& field : fields)
    if (last == nullptr || field.valueOffset > last->valueOffset) last = &field;
  // For that example the result is 6 + 10 = 16; no fields give 0.
  return last == nullptr ? 0 : last->valueOffset + ReservedBytesOf(last->type);
}

std::vector<uint8_t> BuildFormatBlock(int32_t formatKind, const std::vector<FieldEntry>& fields, bool parametric) {
  const FormatHeader* header = HeaderOf(formatKind);
  if (header == nullptr) return {};
  // The block is zero-filled, so words A and B and unused name bytes stay zero. Kind 13 with three
  // fields gives 52 + 3 * 28 = 136 bytes.
  std::vector<uint8_t> block(header->firstEntryAt + kFieldEntrySize * fields.size(), 0);
  PutMarker(block, header->markerIsShort, kFormatObjectType);
  Put(block, header->countAt, static_cast<int16_t>(fields.size()));
  // Kinds 6 and 7 have no parametric byte, so the flag is dropped for them.
  if (header->parametricAt >= 0) block[header->parametricAt] = parametric ? 1 : 0;
  int32_t at = header->firstEntryAt;
  for (const FieldEntry& field : fields) {
    Put(block, at, field.type);
    Put(block, at + 2, field.valueOffset);
    block[at + 4] = field.style;
    block[at + 5] = field.accuracy;
    // Names longer than 21 characters are cut. The length byte at 6 and up to 21 bytes from 7 fill
    // the 28-byte entry exactly.
    const std::size_t nameLength = std::min<std::size_t>(field.name.size(), kMostFieldNameLength);
    block[at + 6] = static_cast<uint8_t>(nameLength);
    std::memcpy(block.data() + at + 7, field.name.data(), nameLength);
    at += kFieldEntrySize;
  }
  return block;
}

std::optional<FormatDecoded> DecodeFormatBlock(int32_t formatKind, std::span<const uint8_t> block) {
  const FormatHeader* header = HeaderOf(formatKind);
  if (header == nullptr || !HasMarker(block, header->markerIsShort, kFormatObjectType)) return std::nullopt;
  int16_t count = 0;
  if (!Get(block, header->countAt, count) || count < 0) return std::nullopt;
  // Checks that all entries fit before reading any, so the reads in the loop cannot fail.
  if (header->firstEntryAt + int64_t{kFieldEntrySize} * count > static_cast<int64_t>(block.size())) return std::nullopt;
  FormatDecoded decoded;
  uint8_t flag = 0;
  // Kinds without a parametric byte always decode as not parametric.
  decoded.parametric = header->parametricAt >= 0 && Get(block, header->parametricAt, flag) && flag != 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t at = header->firstEntryAt + kFieldEntrySize * i;
    FieldEntry field;
    Get(block, at, field.type);
    Get(block, at + 2, field.valueOffset);
    field.style = block[at + 4];
    field.accuracy = block[at + 5];
    // A stored length above 21 reads only 21 bytes, which stay inside the entry.
    const std::size_t nameLength = std::min<std::size_t>(block[at + 6], kMostFieldNameLength);
    field.name.assign(reinterpret_cast<const char*>(block.data() + at + 7), nameLength);
    decoded.fields.push_back(std::move(field));
  }
  return decoded;
}

int32_t ValueAreaStart(int32_t recordKind) {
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

bool HasRecordMarker(int32_t recordKind, std::span<const uint8_t> block) {
  // Kind 6 records use the int16 marker; an unknown kind has no marker at all.
  return ValueAreaStart(recordKind) >= 0 && HasMarker(block, recordKind == 6, kRecordObjectType);
}

std::vector<uint8_t> BuildRecordBlock(int32_t recordKind, const std::vector<FieldEntry>& fields,
                                      const std::vector<FieldData>& values) {
  const int32_t area = ValueAreaStart(recordKind);
  if (area < 0) return {};
  const int32_t fixedEnd = FixedAreaEnd(fields);
  // At first the block holds only the fixed part of the value area, and texts are appended later.
  // For the header's example at kind 13 this is 46 + 16 = 62 bytes.
  std::vector<uint8_t> block(area + std::max(fixedEnd, 0), 0);
  PutMarker(block, recordKind == 6, kRecordObjectType);

  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldEntry& field = fields[i];
    // Fields past the end of values get monostate, which each type writes as zero or the empty
    // text.
    const FieldData value = i < values.size() ? values[i] : FieldData{};
    const int32_t at = area + field.valueOffset;
    // A field is left as zeros when its offset is negative or its reserved bytes reach beyond the
    // block's current size.
    if (field.valueOffset < 0 || at + ReservedBytesOf(field.type) > static_cast<int32_t>(block.size())) continue;
    switch (field.type) {
      case 1:
      case 16:
        Put(block, at, std::holds_alternative<int32_t>(value) ? std::get<int32_t>(value) : int32_t{0});
        break;
      case 2:
        // Only the first of the two reserved bytes is written.
        block[at] = std::holds_alternative<bool>(value) && std::get<bool>(value) ? 1 : 0;
        break;
      case 3:
      case 7:
      case 10:
      case 11:
      case 20:
      case 21:
      case 22:
        Put(block, at, std::holds_alternative<double>(value) ? std::get<double>(value) : 0.0);
        break;
      case 17: {
        const LongPair pair = std::holds_alternative<LongPair>(value) ? std::get<LongPair>(value) : LongPair{};
        Put(block, at, pair.first);
        Put(block, at + 4, pair.second);
        break;
      }
      default:
        if (IsTextType(field.type)) {
          const std::string text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
          // The text goes at the block's current end, counted from the value area. For "A" in the
          // example, 62 - 46 = 16 gives the slot {1, 16}, and one byte plus one pad make 64 bytes.
          // An empty text also gets the current end, which is at least 4 because the slot itself
          // passed the size check.
          const int32_t textAt = static_cast<int32_t>(block.size()) - area;
          Put(block, at, static_cast<int16_t>(text.size()));
          Put(block, at + 2, static_cast<int16_t>(textAt));
          block.insert(block.end(), text.begin(), text.end());
          // Pads an odd length to even, so the next text starts at an even offset.
          block.resize(area + textAt + PaddedLength(text.size()), 0);
        }
        break;
    }
  }
  return block;
}

std::optional<TextSlot> DecodeTextSlot(int32_t recordKind, const std::vector<FieldEntry>& fields,
                                       std::span<const uint8_t> record, int index) {
  // index is 1-based; 0, negatives and indexes past the fields give nothing.
  if (index < 1 || index > static_cast<int>(fields.size())) return std::nullopt;
  const int32_t area = ValueAreaStart(recordKind);
  const FieldEntry& field = fields[index - 1];
  TextSlot slot;
  // Reads the two int16 at the field's offset whatever the field's type, and without checking the
  // marker.
  if (area < 0 || field.valueOffset < 0 || !Get(record, area + field.valueOffset, slot.length) ||
      !Get(record, area + field.valueOffset + 2, slot.offset))
    return std::nullopt;
  return slot;
}

FieldData DecodeFieldValue(int32_t recordKind, const std::vector<FieldEntry>& fields, std::span<const uint8_t> record,
                           int index) {
  // A block without the record marker decodes to monostate for every field.
  if (index < 1 || index > static_cast<int>(fields.size()) || !HasRecordMarker(recordKind, record)) return {};
  const int32_t area = ValueAreaStart(recordKind);
  const FieldEntry& field = fields[index - 1];
  if (field.valueOffset < 0) return {};
  const int64_t at = area + field.valueOffset;
  switch (field.type) {
    case 1:
    case 16: {
      int32_t value = 0;
      return Get(record, at, value) ? FieldData{value} : FieldData{};
    }
    case 2: {
      uint8_t value = 0;
      return Get(record, at, value) ? FieldData{value != 0} : FieldData{};
    }
    case 3:
    case 7:
    case 10:
    case 11:
    case 20:
    case 21:
    case 22: {
      double value = 0.0;
      return Get(record, at, value) ? FieldData{value} : FieldData{};
    }
    case 17: {
      LongPair value;
      return Get(record, at, value.first) && Get(record, at + 4, value.second) ? FieldData{value} : FieldData{};
    }
    default:
      break;
  }
  if (!IsTextType(field.type)) return {};
  const std::optional<TextSlot> slot = DecodeTextSlot(recordKind, fields, record, index);
  if (!slot || slot->length < 0 || slot->offset < 0) return {};
  // An offset of 0 means an empty text whatever the length says; BuildRecordBlock never writes
  // such an offset.
  if (slot->offset == 0) return std::string();
  const int64_t textAt = area + slot->offset;
  // The sum is taken in 64 bits, so the check holds for any int16 length and offset.
  if (textAt + slot->length > static_cast<int64_t>(record.size())) return {};
  return std::string(reinterpret_cast<const char*>(record.data() + textAt), slot->length);
}

Planora::HostHandle MakeBlockHandle(HandleTable& handles, const std::vector<uint8_t>& bytes) {
  return handles.NewCopy(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

std::span<const uint8_t> BlockBytes(const HandleTable& handles, Planora::HostHandle handle) {
  // A negative size from the table gives an empty span.
  const int64_t size = handles.SizeOf(static_cast<Planora::HostMemoryHandle>(handle));
  if (size < 0) return {};
  // The handle is read as a pointer to the block's data pointer, and the span starts at that data.
  return {*static_cast<const uint8_t* const*>(handle), static_cast<std::size_t>(size)};
}

}  // namespace standin
