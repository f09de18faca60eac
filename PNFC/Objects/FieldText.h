#pragma once
// Field values of records as the text the framework's callers show and compare.

#include <cstdint>

#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

class TFieldValue;

namespace PNFC::PNObjects {

// A value already read: a plain text field (type 4) gives its whole text, however
// long; any other type its text as Planora shows it (at most 255 characters). Empty
// when that text cannot be made.
TXString FieldValueText(TFieldValue& value);

// Field index (1-based) of the record read and given as above; empty when the field
// cannot be read (no record, an index out of range, a type that holds no value).
TXString RecordFieldText(HostObjectHandle record, int16_t index);

// A 0-based index of the callers as a 1-based field index; 0 (no field) when the
// index has no field number.
int16_t FieldIndexFromZeroBased(int32_t index);

}  // namespace PNFC::PNObjects
