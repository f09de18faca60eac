#include "PNFC/Objects/PNParameterReader.h"

#include "PNFC/Objects/FieldText.h"
#include "PNFC/Records/TFieldValue.h"

namespace PNFC::PNObjects {

PNParameterReader::PNParameterReader(HostObjectHandle format) : fields_(format) {}

int32_t PNParameterReader::GetLong(int32_t index) const {
  const int16_t field = FieldIndexFromZeroBased(index);
  TFieldValue value(fields_.GetFieldType(field), 0, 0);
  int32_t read = 0;
  return fields_.GetFieldValue(record_, field, value) && value.GetLong(read) ? read : 0;
}

double PNParameterReader::GetReal(int32_t index) const {
  const int16_t field = FieldIndexFromZeroBased(index);
  TFieldValue value(fields_.GetFieldType(field), 0, 0);
  double read = 0.0;
  return fields_.GetFieldValue(record_, field, value) && value.GetReal(read) ? read : 0.0;
}

TXString PNParameterReader::GetString(int32_t index) const {
  const int16_t field = FieldIndexFromZeroBased(index);
  TFieldValue value(fields_.GetFieldType(field), 0, 0);
  const char* text = nullptr;
  int32_t length = 0;
  if (!fields_.GetFieldValue(record_, field, value) || !value.GetText(text, length)) return TXString();
  return TXString(text);
}

}  // namespace PNFC::PNObjects
