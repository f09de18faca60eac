#pragma once
// The fields of many records of one format, read as TRecordHandler reads them from a
// single record. The format's entries are read once, on first use, and a record costs
// one look at its block however many of its fields are read. For walks that read a
// few fields of every object of a kind; the format must not change while it is used.

#include <cstdint>
#include <optional>
#include <vector>

#include "PNFC/Records/TFormatBase.h"

class BlockView;
class TFieldValue;

class TFormatFieldReader : public TFormatBase {
 public:
  explicit TFormatFieldReader(HostObjectHandle format);
  ~TFormatFieldReader() override;

  // The field's type code; 0 for an index out of range.
  int32_t GetFieldType(int16_t index) const;
  // As TRecordHandler::GetFieldValue for the record whose block is given, which must be
  // a record of this format.
  bool GetFieldValue(const BlockView& record, int16_t index, TFieldValue& value) const;

 private:
  // Null for an index out of range or an entry that cannot be read.
  const FieldEntry* Entry(int16_t index) const;

  int32_t recordKind_;
  mutable std::vector<std::optional<FieldEntry>> entries_;
  mutable std::vector<bool> entryRead_;
};
