// The tool's texts come from a resource and are printf formats: one is used as a format
// only when it holds exactly as many integer conversions as there are numbers; anything
// else is shown as it stands, with the numbers after it.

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

TEST(RunningMessageTest, AnAlertWithTwoNumbersNeedsExactlyTwoIntegerConversions) {
  const struct {
    const char* format;
    const char* shown;
  } cases[] = {
      {"%d controls from ID %i", "42 controls from ID 32765"},
      {"%d of %d (%%)", "42 of 32765 (%)"},
      {"Only %d", "Only %d 42 32765"},
      {"%d, %d and %d", "%d, %d and %d 42 32765"},
      {"%d controls from %s", "%d controls from %s 42 32765"},
      {"", " 42 32765"},
  };
  for (const auto& c : cases) EXPECT_STREQ(FormatWithTwoNumbers(c.format, 42, 32765).GetText(), c.shown) << c.format;
}

}  // namespace
