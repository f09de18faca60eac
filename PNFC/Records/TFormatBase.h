#pragma once
// A record format seen field by field. Planora offers no service that reads a single
// field, so the format's memory block is read directly, at the offsets of the layout
// kind that Planora's major version gives. Indices of fields are 1-based.

#include <cstdint>
#include <memory>

#include "PNFC/Records/BlockAccess.h"
#include "PNFC/Records/FormatLayout.h"
#include "PNFC/Records/RecordTypes.h"

class TFieldValue;

class TFormatBase {
 public:
  explicit TFormatBase(HostObjectHandle format);
  virtual ~TFormatBase();

  TFormatBase(const TFormatBase&) = delete;
  TFormatBase& operator=(const TFormatBase&) = delete;

  // 0 when the format is not valid, or its entries would not fit in its block.
  int16_t GetNumFields() const;
  // 0 for an index out of range.
  int32_t GetFieldType(int16_t index) const;
  // The entry's 22 name bytes (a counted string of at most 21 characters); the
  // length byte is 0 for an index out of range.
  void GetFieldName(int16_t index, unsigned char* name22) const;
  bool GetFieldStyle(int16_t index, uint8_t& style, uint8_t& accuracy) const;
  bool SetFieldStyle(int16_t index, uint8_t style, uint8_t accuracy);

  // Reads the field from the format's default record (its first attached record).
  // False when the index is out of range or there is no default record; otherwise
  // true, whether or not the read itself succeeded.
  bool GetDefaultFieldValue(int16_t index, TFieldValue& value) const;

  const TFormatLayout& GetLayout() const { return *layout_; }
  HostObjectHandle GetFormat() const { return format_; }

 protected:
  // One field's entry as the format holds it.
  struct FieldEntry {
    int16_t type = 0;
    int16_t valueOffset = 0;  // from the start of a record's value area
    uint8_t style = 0;
    uint8_t accuracy = 0;
    unsigned char name[kFieldNameBytes] = {};
  };
  // An operation sees the format's block once (Planora is asked its size once) and reads
  // every entry it needs through that view; reading moves no block.
  BlockView FormatView() const { return BlockView(format_); }
  int16_t NumFieldsIn(const BlockView& format) const;
  bool ReadFieldEntry(const BlockView& format, int16_t index, FieldEntry& entry) const;
  bool ReadFieldEntry(int16_t index, FieldEntry& entry) const { return ReadFieldEntry(FormatView(), index, entry); }
  // The block offset of field index's entry; -1 for an index out of range.
  int64_t EntryOffset(const BlockView& format, int16_t index) const;

  HostObjectHandle format_;
  std::unique_ptr<TFormatLayout> layout_;
};
