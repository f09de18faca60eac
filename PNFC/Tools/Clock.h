#pragma once
// Where the current time comes from. Every generated file that carries a time stamp,
// and every seed taken from the time, reads one clock function, so a test can pin it
// and get the same bytes on every run.

#include <cstdint>

namespace PNFC::Tools {

// One instant: the calendar time and the same instant on the local clock.
struct SClockTime {
  int64_t secondsSince1970 = 0;  // calendar time, as the C run time counts it
  int32_t year = 1970;
  int32_t month = 1;   // 1 to 12
  int32_t day = 1;     // 1 to 31
  int32_t hour = 0;    // 0 to 23
  int32_t minute = 0;  // 0 to 59
  int32_t second = 0;  // 0 to 60
};

using ClockFunction = SClockTime (*)();

// Installs clock and answers the one it replaces; null installs the system's.
ClockFunction SetClock(ClockFunction clock);
// The current time, from the installed clock.
SClockTime ReadClock();

// The C run time's clock, converted to local time; or, when the environment variable
// below holds a whole number of seconds since 1970, that instant in universal time, so
// that a run can be repeated to the byte on another day or another machine.
SClockTime SystemClock();
inline constexpr const char* kReproducibleTimeVariable = "SOURCE_DATE_EPOCH";

}  // namespace PNFC::Tools
