/*
 * Wraps a record object: construction rejects handles of any type but kRecord, and field names and
 * texts are reached through the record's format. GetFieldIndex and GetFieldText both count fields
 * from 0, while the format handler and the field reader count from 1.
 */
#include "PNFC/Objects/PNRecordObj.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/FieldText.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/TypeCheck.h"
#include "PNFC/Records/TFormatHandler.h"

namespace PNFC::PNObjects {

PNRecordObj::PNRecordObj(HostObjectHandle handle) : PNObject(handle) {
  RequireObjectType(handle, {ObjectType::kRecord});
}

PNRecordObj::~PNRecordObj() = default;

bool PNRecordObj::IsRecord(HostObjectHandle handle) { return GetObjectType(handle) == ObjectType::kRecord; }

int32_t PNRecordObj::GetFieldIndex(const TXString& name) const {
  // A wrapper of no object asks Planora for no format and hands a null format to the handler.
  const HostObjectHandle format = handle_ == nullptr ? nullptr : HostGetRecordFormat(gHostCallback, handle_);
  // FindField counts from 1, so subtracting 1 gives the zero-based index the header promises, and
  // a missing field gives -1.
  return TFormatHandler(format).FindField(name.GetCountedString()) - 1;
}

TXString PNRecordObj::GetFieldText(int32_t index) const {
  // The zero-based index is turned back into the host's numbering before the field is read.
  return RecordFieldText(handle_, FieldIndexFromZeroBased(index));
}

}  // namespace PNFC::PNObjects
