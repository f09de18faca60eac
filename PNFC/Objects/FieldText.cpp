/*
 * Turns record field values into TXString text. Plain text fields give their full text, and other
 * types give Planora's counted-string rendering; RecordFieldText reads the field through
 * TRecordHandler and then hands the value to FieldValueText.
 */
#include "PNFC/Objects/FieldText.h"

#include <cstdint>
#include <limits>

#include "PNFC/Records/TFieldValue.h"
#include "PNFC/Records/TRecordHandler.h"

namespace PNFC::PNObjects {

namespace {

// The one text type that is kept beyond the 255 characters of a counted string.
constexpr int32_t kPlainTextFieldType = 4;

}  // namespace

TXString FieldValueText(TFieldValue& value) {
  if (value.GetType() == kPlainTextFieldType) {
    const char* text = nullptr;
    int32_t length = 0;
    if (!value.GetText(text, length)) return TXString();
    return TXString(text, length);
  }
  // A length byte plus up to 255 characters, zeroed before Planora writes into it.
  unsigned char counted[256] = {0};
  if (!value.GetAsText(counted)) return TXString();
  return TXString(counted);
}

TXString RecordFieldText(HostObjectHandle record, int16_t index) {
  if (record == nullptr) return TXString();
  const TRecordHandler handler(record);
  TFieldValue value(handler.GetFieldType(index), 0, 0);
  if (!handler.GetFieldValue(index, value)) return TXString();
  return FieldValueText(value);
}

int16_t FieldIndexFromZeroBased(int32_t index) {
  // Rejects negatives and anything from 32767 up, because index+1 must fit in int16_t: 0 gives 1
  // and 32766 gives 32767.
  if (index < 0 || index >= std::numeric_limits<int16_t>::max()) return 0;
  return static_cast<int16_t>(index + 1);
}

}  // namespace PNFC::PNObjects
