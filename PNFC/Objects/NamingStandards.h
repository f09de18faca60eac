#pragma once
// The drawing's class-naming standard. A worksheet "ClassNameStds" lists a class's
// base name in its first column and its name under each standard in the further
// columns; the field "Active Class Std" of the setup record format "Setup Record_10"
// names the active standard's column. Every missing piece leaves a name unchanged.

#include <cstdint>

#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PNObjects {

// The built-in names of standards objects and setup records, by list and index, laid
// out like string lists 12017 to 12020; empty for any other list or index.
TXString GetStandardsString(short listID, short index);

// The field's text in a record, or in a record format's default record; empty when
// the handle is neither or has no such field.
TXString GetRecordFieldText(HostObjectHandle object, const TXString& fieldName);

// out starts as a copy of the name. True whenever the setup format and the worksheet
// both exist (whether a row matched or not).
bool TranslateClassNameToStandard(const TXString& name, TXString& out);
// True only when a row (from the second on) holds the name in the active standard's column.
bool TranslateClassNameFromStandard(const TXString& name, TXString& out);

TXString TranslateToClassStandard(const TXString& name);
TXString TranslateFromClassStandard(const TXString& name);

}  // namespace PNFC::PNObjects
