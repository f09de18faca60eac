// The message line's text comes from a resource and is a printf format: it is used as
// one only when it holds exactly one integer conversion; anything else is shown as it
// stands, with the number after it.

#include <gtest/gtest.h>

#include "modules/renumber/RunningMessage.h"

namespace {

TEST(RunningMessageTest, OnlyAFormatWithOneIntegerConversionIsUsedAsAFormat) {
  const struct {
    const char* format;
    const char* shown;
  } cases[] = {
      {"Next ID: %d", "Next ID: 7"},
      {"%i is next", "7 is next"},
      {"Next ID: %04d (100%%)", "Next ID: 0007 (100%)"},
      {"Next ID: %-3d|", "Next ID: 7  |"},
      {"Next ID: %s", "Next ID: %s 7"},
      {"%d and %d", "%d and %d 7"},
      {"Next ID: %n", "Next ID: %n 7"},
      {"Next ID: %ld", "Next ID: %ld 7"},
      {"Next ID: %*d", "Next ID: %*d 7"},
      {"No number", "No number 7"},
      {"Trailing %", "Trailing % 7"},
      {"", " 7"},
  };
  for (const auto& c : cases) EXPECT_STREQ(FormatRunningMessage(c.format, 7).GetText(), c.shown) << c.format;
}

}  // namespace
