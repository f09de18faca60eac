#pragma once
// A record (one value per field of its format), read and written field by field in
// Planora's record block, at the offsets of the record layout kind.

#include <cstdint>
#include <memory>

#include "PNFC/Records/TFormatBase.h"

class BlockView;
class TFieldValue;

// Reads one field's value from a record block whose value area begins at area, at the
// value offset of the field's entry, into a holder of the field's type. False when the
// value does not lie inside the block. Shared by every reader of records.
bool ReadRecordFieldValue(const BlockView& record, int64_t area, int16_t fieldType, int16_t valueOffset,
                          TFieldValue& value);

class TRecordHandler : public TFormatBase {
 public:
  // Its format part is the record's format, as Planora reports it.
  explicit TRecordHandler(HostObjectHandle record);
  ~TRecordHandler() override;

  // False, the holder untouched, for an index out of range, a holder whose type is
  // not the field's, or a record that is not valid. Otherwise the holder's style and
  // accuracy are refreshed from the field's entry, and the value is read when it lies
  // inside the record (false when not).
  bool GetFieldValue(int16_t index, TFieldValue& value) const;
  // Writes the holder's value and its style and accuracy; false, with nothing
  // written, on the same conditions, for a value outside the record, or for a text
  // that cannot be stored.
  bool SetFieldValue(int16_t index, const TFieldValue& value);

  const TFormatLayout& GetRecordLayout() const { return *recordLayout_; }
  HostObjectHandle GetRecord() const { return record_; }

 private:
  // The entry of field index when the holder may read or write it.
  bool MatchField(int16_t index, const TFieldValue& value, FieldEntry& entry) const;
  bool WriteText(int16_t index, const TFieldValue& value);
  // The step that Planora expects after a field of a non-parametric format with a parent changes.
  void MakeAndDeleteScratchFormat();

  HostObjectHandle record_;
  std::unique_ptr<TFormatLayout> recordLayout_;
};
