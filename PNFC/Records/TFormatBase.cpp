/*
 * Reads and writes the field entries of a record format block at the offsets of the layout kind
 * bound in the constructor. Each indexed access goes through EntryOffset, which checks against
 * NumFieldsIn. An invalid layout, a negative count, or entries running past the block thus put
 * every index out of range. Entries lie 28 bytes apart from firstEntry. Default values come from
 * an attached record read through TRecordHandler.
 */
#include "PNFC/Records/TFormatBase.h"

#include <cstring>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Records/BlockAccess.h"
#include "PNFC/Records/TRecordHandler.h"

namespace {

// Entry layout: a 16-bit type at 0, a 16-bit value offset at 2, style and accuracy bytes at 4 and
// 5, and the 22 name bytes from 6, which fill the 28-byte entry.
constexpr int32_t kEntryType = 0;
constexpr int32_t kEntryValueOffset = 2;
constexpr int32_t kEntryStyle = 4;
constexpr int32_t kEntryAccuracy = 5;
constexpr int32_t kEntryName = 6;

}  // namespace

TFormatBase::TFormatBase(HostObjectHandle format)
    : format_(format), layout_(std::make_unique<TFormatLayout>(BindFormatLayout(format))) {}

TFormatBase::~TFormatBase() = default;

int16_t TFormatBase::GetNumFields() const { return NumFieldsIn(FormatView()); }

int16_t TFormatBase::NumFieldsIn(const BlockView& block) const {
  if (!layout_->valid) return 0;
  const FormatHeaderOffsets* offsets = FormatOffsetsOf(layout_->kind);
  int16_t count = 0;
  if (!block.Read(offsets->fieldCount, count) || count < 0) return 0;
  // A count whose entries run past the block belongs to a damaged format: none of its fields is trusted.
  if (!block.Contains(offsets->firstEntry, int64_t{kFieldEntrySize} * count)) return 0;
  return count;
}

int64_t TFormatBase::EntryOffset(const BlockView& format, int16_t index) const {
  if (index < 1 || index > NumFieldsIn(format)) return -1;
  // For example, field 2 at kind 8 lies at 30 + 28 = 58.
  return FormatOffsetsOf(layout_->kind)->firstEntry + int64_t{kFieldEntrySize} * (index - 1);
}

bool TFormatBase::ReadFieldEntry(const BlockView& block, int16_t index, FieldEntry& entry) const {
  const int64_t at = EntryOffset(block, index);
  if (at < 0) return false;
  // Read into a local so a failed read leaves the caller's entry as it was.
  FieldEntry read;
  if (!block.Read(at + kEntryType, read.type) || !block.Read(at + kEntryValueOffset, read.valueOffset) ||
      !block.Read(at + kEntryStyle, read.style) || !block.Read(at + kEntryAccuracy, read.accuracy) ||
      !block.ReadBytes(at + kEntryName, read.name, kFieldNameBytes))
    return false;
  // A damaged length byte must not send a reader of the name past its 22 bytes.
  if (read.name[0] > kFieldNameMaxLength) read.name[0] = kFieldNameMaxLength;
  entry = read;
  return true;
}

int32_t TFormatBase::GetFieldType(int16_t index) const {
  FieldEntry entry;
  return ReadFieldEntry(index, entry) ? entry.type : 0;
}

void TFormatBase::GetFieldName(int16_t index, unsigned char* name22) const {
  if (name22 == nullptr) return;
  // Cleared first, so a failed read leaves an empty counted name rather than whatever the buffer
  // held.
  name22[0] = 0;
  FieldEntry entry;
  if (ReadFieldEntry(index, entry)) std::memcpy(name22, entry.name, kFieldNameBytes);
}

bool TFormatBase::GetFieldStyle(int16_t index, uint8_t& style, uint8_t& accuracy) const {
  FieldEntry entry;
  if (!ReadFieldEntry(index, entry)) return false;
  style = entry.style;
  accuracy = entry.accuracy;
  return true;
}

bool TFormatBase::SetFieldStyle(int16_t index, uint8_t style, uint8_t accuracy) {
  BlockView block = FormatView();
  const int64_t at = EntryOffset(block, index);
  if (at < 0) return false;
  return block.Write(at + kEntryStyle, style) && block.Write(at + kEntryAccuracy, accuracy);
}

bool TFormatBase::GetDefaultFieldValue(int16_t index, TFieldValue& value) const {
  // Checked here because the default record is a different block from the format, and the format's
  // count bounds the index.
  if (index < 1 || index > GetNumFields()) return false;
  const HostObjectHandle defaultRecord = HostFindAuxObject(gHostCallback, format_, kRecordObjectType);
  if (defaultRecord == nullptr) return false;
  TRecordHandler(defaultRecord).GetFieldValue(index, value);
  return true;
}
