#include "PNFC/Tools/Clock.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

namespace PNFC::Tools {

namespace {

ClockFunction gClock = &SystemClock;

// The time that reproducible output is made at: SOURCE_DATE_EPOCH, the usual name for
// it, when it holds a whole number of seconds since 1970 and nothing else.
std::optional<std::time_t> ReproducibleTime() {
  const char* text = std::getenv(kReproducibleTimeVariable);
  if (text == nullptr) return std::nullopt;
  const char* end = text + std::strlen(text);
  int64_t seconds = -1;
  const auto [stop, failure] = std::from_chars(text, end, seconds);
  if (failure != std::errc() || stop != end || stop == text || *text == '-') return std::nullopt;
  return static_cast<std::time_t>(seconds);
}

}  // namespace

ClockFunction SetClock(ClockFunction clock) {
  const ClockFunction previous = gClock;
  gClock = clock != nullptr ? clock : &SystemClock;
  return previous;
}

SClockTime ReadClock() { return gClock(); }

SClockTime SystemClock() {
  const std::optional<std::time_t> reproducible = ReproducibleTime();
  const std::time_t now = reproducible.value_or(std::time(nullptr));
  std::tm calendar{};
  // The reentrant conversions: no other caller's call can overwrite the result. A
  // reproducible time reads the same on every machine, so it is taken as universal time.
#if defined(_WIN32)
  if (reproducible)
    gmtime_s(&calendar, &now);
  else
    localtime_s(&calendar, &now);
#else
  if (reproducible)
    gmtime_r(&now, &calendar);
  else
    localtime_r(&now, &calendar);
#endif
  SClockTime reading;
  reading.secondsSince1970 = static_cast<int64_t>(now);
  reading.year = calendar.tm_year + 1900;
  reading.month = calendar.tm_mon + 1;
  reading.day = calendar.tm_mday;
  reading.hour = calendar.tm_hour;
  reading.minute = calendar.tm_min;
  reading.second = calendar.tm_sec;
  return reading;
}

}  // namespace PNFC::Tools
