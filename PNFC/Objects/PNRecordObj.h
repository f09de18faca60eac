#pragma once
// A record: one value for each field of its format. Field indices count from 0 here.

#include <cstdint>

#include "PNFC/Objects/PNObject.h"

namespace PNFC::PNObjects {

class PNRecordObj : public PNObject {
 public:
  // Accepts type 48; raises PNBadObjectTypeException otherwise.
  explicit PNRecordObj(HostObjectHandle handle);
  ~PNRecordObj() override;

  static bool IsRecord(HostObjectHandle handle);

  // -1 when the record's format has no field of that name.
  int32_t GetFieldIndex(const TXString& name) const;
  // A plain text field (type 4) gives its text exactly, other fields their value as
  // Planora shows it; empty when the field cannot be read.
  TXString GetFieldText(int32_t index) const;
};

}  // namespace PNFC::PNObjects
