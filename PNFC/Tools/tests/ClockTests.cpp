// The system's clock, and the reproducible time that pins it for a whole run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "PNFC/Tools/Clock.h"

namespace {

using PNFC::Tools::kReproducibleTimeVariable;
using PNFC::Tools::SClockTime;
using PNFC::Tools::SystemClock;

// A null value removes the variable; any other value replaces it, because setenv is called with
// overwrite 1.
void SetVariable(const char* value) {
#ifdef _WIN32
  // An empty value removes the variable on Windows.
  _putenv_s(kReproducibleTimeVariable, value != nullptr ? value : "");
#else
  if (value != nullptr)
    setenv(kReproducibleTimeVariable, value, 1);
  else
    unsetenv(kReproducibleTimeVariable);
#endif
}

// Saves the variable in SetUp and restores it in TearDown, so the values the tests set never reach
// later tests or the rest of the run.
class SystemClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* value = std::getenv(kReproducibleTimeVariable);
    if (value != nullptr) saved_ = value;
  }
  void TearDown() override { SetVariable(saved_ ? saved_->c_str() : nullptr); }

  // Stays empty when the variable was unset at SetUp, and TearDown then removes it again.
  std::optional<std::string> saved_;
};

TEST_F(SystemClockTest, AReproducibleTimeIsThatInstantInUniversalTime) {
  struct Case {
    const char* value;
    SClockTime time;
  };
  // Each value is seconds since 1970 read as universal time: 0 is midnight on the first day, and
  // 951825599 lands on 29 February 2000 at 11:59:59, which checks the leap day.
  const Case cases[] = {
      {"1700000000",
       {.secondsSince1970 = 1700000000, .year = 2023, .month = 11, .day = 14, .hour = 22, .minute = 13, .second = 20}},
      {"0", {.secondsSince1970 = 0, .year = 1970, .month = 1, .day = 1, .hour = 0, .minute = 0, .second = 0}},
      {"951825599",
       {.secondsSince1970 = 951825599, .year = 2000, .month = 2, .day = 29, .hour = 11, .minute = 59, .second = 59}},
  };
  // Every case sets the variable before calling SystemClock, so each one reads its own value.
  for (const Case& c : cases) {
    SetVariable(c.value);
    const SClockTime time = SystemClock();
    EXPECT_EQ(time.secondsSince1970, c.time.secondsSince1970) << c.value;
    EXPECT_EQ(time.year, c.time.year) << c.value;
    EXPECT_EQ(time.month, c.time.month) << c.value;
    EXPECT_EQ(time.day, c.time.day) << c.value;
    EXPECT_EQ(time.hour, c.time.hour) << c.value;
    EXPECT_EQ(time.minute, c.time.minute) << c.value;
    EXPECT_EQ(time.second, c.time.second) << c.value;
  }
}

TEST_F(SystemClockTest, AValueThatIsNoWholeNumberOfSecondsLeavesTheRealTime) {
  // Every entry fails to be a plain non-negative decimal count in some way: empty, a sign, a
  // trailing letter, a leading blank, a fraction, a word, or a number too large for 64 bits.
  for (const char* value : {"", "-5", "12x", " 12", "1.5", "soon", "99999999999999999999999"}) {
    SetVariable(value);
    // SystemClock is called between two std::time readings, so the real time it should fall back
    // to must lie between them, even when a second ticks over in between.
    const std::time_t before = std::time(nullptr);
    const SClockTime now = SystemClock();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(now.secondsSince1970, static_cast<int64_t>(before)) << '"' << value << '"';
    EXPECT_LE(now.secondsSince1970, static_cast<int64_t>(after)) << '"' << value << '"';
  }
}

}  // namespace
