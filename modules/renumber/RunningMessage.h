#pragma once
// The tool's message line: a text of the module's string list with the next ID put in.
//
// The text is a printf format from a resource file, so it is used as a format only
// when it holds exactly one integer conversion (%d or %i, with flags and a width) and
// otherwise only "%%"; any other text is shown as it stands, followed by the number,
// so that a damaged resource can neither read nor write memory it should not.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

TXString FormatRunningMessage(const TXString& format, int32_t nextId);
