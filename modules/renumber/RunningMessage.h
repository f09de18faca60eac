#pragma once
// The tool's texts with numbers put in: the message line's (the next ID) and its alerts'.
//
// A text is a printf format from a resource file, so it is used as a format only when
// it holds exactly as many integer conversions (%d or %i, with flags and a width) as
// there are numbers, and otherwise only "%%"; any other text is shown as it stands,
// followed by the numbers, so that a damaged resource can neither read nor write memory
// it should not.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

TXString FormatRunningMessage(const TXString& format, int32_t nextId);
TXString FormatWithTwoNumbers(const TXString& format, int32_t first, int32_t second);
