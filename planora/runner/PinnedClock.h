#pragma once
// The clock of the run. The modules read the time (the banner of a generated file, the
// seed of a test script) through their clock, which answers the reproducible time of the
// process's environment, in universal time, when one is set. Pinning sets it for the
// rest of the run; without a pin the clock is the system's.

#include <cstdint>
#include <optional>
#include <string_view>

namespace runner {

// "2026-03-03T14:05:37" as seconds since 1970-01-01T00:00:00 UTC; nothing unless the
// text is exactly that form of a real date and time (years 1970 to 9999).
std::optional<int64_t> ParseClockText(std::string_view text);

void PinClock(int64_t secondsSince1970);

}  // namespace runner
