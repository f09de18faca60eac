#pragma once
// A record format: the named, typed fields that records of the format hold. Field
// indices count from 0 here.

#include <cstdint>

#include "PNFC/Objects/PNObject.h"

namespace PNFC::PNObjects {

class PNRecordFormatObj : public PNObject {
 public:
  // Accepts type 47; raises PNBadObjectTypeException otherwise.
  explicit PNRecordFormatObj(HostObjectHandle handle);
  ~PNRecordFormatObj() override;

  static bool IsRecordFormat(HostObjectHandle handle);

  // -1 when the format has no field of that name (compared as Planora compares names).
  int32_t GetFieldIndex(const TXString& name) const;
  // The field's value in the format's default record (the first record attached to
  // the format), as text; empty when it cannot be read.
  TXString GetFieldText(int32_t index) const;
};

}  // namespace PNFC::PNObjects
