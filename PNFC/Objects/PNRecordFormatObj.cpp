/*
 * Wraps a record format object, and the constructor checks its type. GetFieldIndex shifts the
 * format handler's one-based field numbers down by one, so a name the handler does not find comes
 * back as -1. GetFieldText reads the value from the first record attached to the format.
 */
#include "PNFC/Objects/PNRecordFormatObj.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/FieldText.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/TypeCheck.h"
#include "PNFC/Records/TFormatHandler.h"

namespace PNFC::PNObjects {

PNRecordFormatObj::PNRecordFormatObj(HostObjectHandle handle) : PNObject(handle) {
  RequireObjectType(handle, {ObjectType::kRecordFormat});
}

PNRecordFormatObj::~PNRecordFormatObj() = default;

bool PNRecordFormatObj::IsRecordFormat(HostObjectHandle handle) {
  return GetObjectType(handle) == ObjectType::kRecordFormat;
}

int32_t PNRecordFormatObj::GetFieldIndex(const TXString& name) const {
  return TFormatHandler(handle_).FindField(name.GetCountedString()) - 1;
}

TXString PNRecordFormatObj::GetFieldText(int32_t index) const {
  const HostObjectHandle defaultRecord =
      handle_ == nullptr ? nullptr : HostFindAuxObject(gHostCallback, handle_, ObjectType::kRecord);
  return RecordFieldText(defaultRecord, FieldIndexFromZeroBased(index));
}

}  // namespace PNFC::PNObjects
