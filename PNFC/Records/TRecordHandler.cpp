/*
 * Reads and writes single field values inside a record block. The constructor binds the record's
 * format and its layout. MatchField gates both directions on a valid layout, a readable entry and
 * a holder of the field's type. Fixed-width values are read and written in place at the value area
 * start plus the entry's offset. A text lives behind a length/offset slot, is read directly, and
 * is written by rebuilding every text through RecordTextRewrite. A successful write then stores
 * the holder's style in the format and, for a non-parametric format with a parent, creates and
 * deletes a scratch format block.
 */
#include "PNFC/Records/TRecordHandler.h"

#include <new>
#include <vector>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Records/BlockAccess.h"
#include "PNFC/Records/NewFormatBlock.h"
#include "PNFC/Records/RecordTextRewrite.h"
#include "PNFC/Records/TFieldValue.h"
#include "PNFC/Records/TFormatHandler.h"

namespace {

HostObjectHandle FormatOfRecord(HostObjectHandle record) {
  // A null record gives a null format without any call to the host.
  return record == nullptr ? nullptr : HostGetRecordFormat(gHostCallback, record);
}

// The bytes a value of the group takes in the record (the slot, for texts).
int32_t ValueWidthOf(FieldGroup group) {
  switch (group) {
    case FieldGroup::kInteger:
      return 4;
    case FieldGroup::kBoolean:
      return 1;
    case FieldGroup::kReal:
    case FieldGroup::kPair:
      return 8;
    case FieldGroup::kText:
      // For a text, the width is its 4-byte slot: a 2-byte length followed by a 2-byte offset.
      return 4;
    case FieldGroup::kNone:
      break;
  }
  return 0;
}

}  // namespace

TRecordHandler::TRecordHandler(HostObjectHandle record)
    : TFormatBase(FormatOfRecord(record)),
      record_(record),
      recordLayout_(std::make_unique<TFormatLayout>(BindRecordLayout(record))) {}

TRecordHandler::~TRecordHandler() = default;

bool TRecordHandler::MatchField(int16_t index, const TFieldValue& value, FieldEntry& entry) const {
  return recordLayout_->valid && ReadFieldEntry(index, entry) && entry.type == value.GetType();
}

bool ReadRecordFieldValue(const BlockView& record, int64_t area, int16_t fieldType, int16_t valueOffset,
                          TFieldValue& value) {
  // The area start depends on the layout kind, and the entry's offset is added to it.
  const int64_t at = area + valueOffset;
  switch (FieldGroupOf(fieldType)) {
    case FieldGroup::kInteger: {
      int32_t integer = 0;
      return record.Read(at, integer) && value.SetLong(integer);
    }
    case FieldGroup::kBoolean: {
      uint8_t byte = 0;
      return record.Read(at, byte) && value.SetBool(byte != 0);
    }
    case FieldGroup::kReal: {
      double real = 0.0;
      return record.Read(at, real) && value.SetReal(real);
    }
    case FieldGroup::kPair: {
      int32_t first = 0, second = 0;
      return record.Read(at, first) && record.Read(at + 4, second) && value.SetLongPair(first, second);
    }
    case FieldGroup::kText: {
      int16_t length = 0, offset = 0;
      // The slot holds an int16 length at `at` and an int16 offset at at + 2. The offset counts
      // from the value area start, not from the slot.
      if (!record.Read(at, length) || !record.Read(at + 2, offset) || offset < 0 || length < 0) return false;
      // A slot with offset 0 has no text.
      if (offset == 0) return value.SetText(nullptr, 0);
      // The whole text is checked to lie inside the block before any copy, so a damaged length or
      // offset fails without reading past it.
      if (!record.Contains(area + offset, length)) return false;
      // Walks over a layer read a few short texts of every object: those need no block of their own.
      char shortText[256];
      std::unique_ptr<char[]> longText;
      char* text = shortText;
      // Texts under 256 bytes use the stack buffer. A length of 300 allocates 301 bytes instead,
      // and a failed allocation returns false rather than throwing.
      if (static_cast<std::size_t>(length) >= sizeof shortText) {
        longText.reset(new (std::nothrow) char[static_cast<std::size_t>(length) + 1]);
        if (longText == nullptr) return false;
        text = longText.get();
      }
      // SetText must copy these bytes, since both buffers die on return.
      record.ReadBytes(area + offset, text, length);
      return value.SetText(text, length);
    }
    case FieldGroup::kNone:
      break;
  }
  return false;
}

bool TRecordHandler::GetFieldValue(int16_t index, TFieldValue& value) const {
  FieldEntry entry;
  if (!MatchField(index, value, entry)) return false;
  value.SetStyleAndAccuracy(entry.style, entry.accuracy);
  if (entry.valueOffset < 0) return false;
  return ReadRecordFieldValue(BlockView(record_), RecordValueAreaStart(recordLayout_->kind), entry.type,
                              entry.valueOffset, value);
}

bool TRecordHandler::SetFieldValue(int16_t index, const TFieldValue& value) {
  FieldEntry entry;
  if (!MatchField(index, value, entry) || entry.valueOffset < 0) return false;

  const FieldGroup group = FieldGroupOf(entry.type);
  BlockView record(record_);
  const int64_t at = RecordValueAreaStart(recordLayout_->kind) + entry.valueOffset;
  // The whole value width is checked before anything is written, so a record ending inside a value
  // is left byte for byte as it was. For texts, this checks only the 4-byte slot.
  if (group == FieldGroup::kNone || !record.Contains(at, ValueWidthOf(group))) return false;

  bool written = false;
  switch (group) {
    case FieldGroup::kInteger: {
      int32_t integer = 0;
      written = value.GetLong(integer) && record.Write(at, integer);
      break;
    }
    case FieldGroup::kBoolean: {
      bool flag = false;
      written = value.GetBool(flag) && record.Write(at, static_cast<uint8_t>(flag ? 1 : 0));
      break;
    }
    case FieldGroup::kReal: {
      double real = 0.0;
      written = value.GetReal(real) && record.Write(at, real);
      break;
    }
    case FieldGroup::kPair: {
      int32_t first = 0, second = 0;
      written = value.GetLongPair(first, second) && record.Write(at, first) && record.Write(at + 4, second);
      break;
    }
    case FieldGroup::kText:
      written = WriteText(index, value);
      break;
    case FieldGroup::kNone:
      break;
  }
  // Style and accuracy go to the format only after the value is stored, so a refused write leaves
  // the format unchanged.
  if (!written) return false;

  SetFieldStyle(index, value.GetStyle(), value.GetAccuracy());
  const TFormatHandler format(format_);
  if (!format.IsParametricFormat() && HostGetParent(gHostCallback, format_) != nullptr) MakeAndDeleteScratchFormat();
  return true;
}

void TRecordHandler::MakeAndDeleteScratchFormat() {
  const HostObjectHandle block = NewFormatBlock(NewFormatHeaderSize());
  if (block != nullptr) HostDeleteObject(gHostCallback, block, 0);
}

bool TRecordHandler::WriteText(int16_t index, const TFieldValue& value) {
  std::vector<RecordTextField> fields;
  const BlockView format = FormatView();
  const int16_t count = NumFieldsIn(format);
  int32_t target = -1;
  for (int16_t i = 1; i <= count; ++i) {
    FieldEntry entry;
    // Any unreadable entry aborts the write, because the rewrite needs every field's type and
    // offset to repack all texts.
    if (!ReadFieldEntry(format, i, entry)) return false;
    // target is the field's position in fields, which is index - 1. It stays -1 when index exceeds
    // the count.
    if (i == index) target = static_cast<int32_t>(fields.size());
    fields.push_back({entry.type, entry.valueOffset});
  }
  RecordTextRewrite rewrite(record_, format_, RecordValueAreaStart(recordLayout_->kind), std::move(fields));
  return rewrite.Replace(target, value.TextBytes(), value.TextLength());
}
