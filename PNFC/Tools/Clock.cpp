#include "PNFC/Tools/Clock.h"

#include <ctime>

namespace PNFC::Tools {

namespace {

ClockFunction gClock = &SystemClock;

}  // namespace

ClockFunction SetClock(ClockFunction clock) {
  const ClockFunction previous = gClock;
  gClock = clock != nullptr ? clock : &SystemClock;
  return previous;
}

SClockTime ReadClock() { return gClock(); }

SClockTime SystemClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The reentrant conversions: no other caller's call can overwrite the result.
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  SClockTime reading;
  reading.secondsSince1970 = static_cast<int64_t>(now);
  reading.year = local.tm_year + 1900;
  reading.month = local.tm_mon + 1;
  reading.day = local.tm_mday;
  reading.hour = local.tm_hour;
  reading.minute = local.tm_min;
  reading.second = local.tm_sec;
  return reading;
}

}  // namespace PNFC::Tools
