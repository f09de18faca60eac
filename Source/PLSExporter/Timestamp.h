#pragma once
// The time stamp of a generated file's banner, from the one clock (PNFC/Tools/Clock.h).

#include "PNFC/Strings/TXString.h"

namespace PLSExporter {

// The local date and time to the minute, "2026:03:03T14:05:00": colons between the date
// parts too, and the seconds always 00.
TXString MakeTimestampText();

}  // namespace PLSExporter
