#pragma once
// The clock of the run. A module reads the time from the C run time of the process it
// runs in (the banner of a generated file, the seed of a test script), as on Planora;
// so the runner, which is that process, can pin that clock: from then on time() answers
// the pinned instant and the local time zone is UTC, so the local time every module
// reads is the pinned one, to the second, for the rest of the run. Without a pin the
// clock is the system's.

#include <cstdint>
#include <optional>
#include <string_view>

namespace runner {

// "2026-03-03T14:05:37" as seconds since 1970-01-01T00:00:00 UTC; nothing unless the
// text is exactly that form of a real date and time (years 1970 to 9999).
std::optional<int64_t> ParseClockText(std::string_view text);

void PinClock(int64_t secondsSince1970);

}  // namespace runner
