// The typed holder: which type it keeps for a given one, and that each accessor
// serves only its own types.

#include <gtest/gtest.h>

#include <cstring>

#include "PNFC/Records/TFieldValue.h"

namespace {

// The type passed to the constructor, the type the holder keeps, and the style expected when style
// 9 is given.
struct NormalisationCase {
  int32_t given;
  int32_t kept;
  uint8_t style;  // given style 9
};

TEST(FieldValueTest, KeepsTheTypeThatFieldsUse) {
  // Types 7, 10 and 11 are kept but forced to style 5. Type 6 becomes 1 and 5 becomes 4. Every
  // type outside the listed ones, including 0, 12, 13, 15, 23 and negatives, falls back to 1.
  const NormalisationCase cases[] = {
      {1, 1, 9},   {6, 1, 9}, {2, 2, 9},   {3, 3, 9},   {4, 4, 9},   {5, 4, 9},   {7, 7, 5},   {10, 10, 5}, {11, 11, 5},
      {8, 8, 9},   {9, 9, 9}, {14, 14, 9}, {18, 18, 9}, {19, 19, 9}, {16, 16, 9}, {17, 17, 9}, {20, 20, 9}, {21, 21, 9},
      {22, 22, 9}, {0, 1, 9}, {12, 1, 9},  {13, 1, 9},  {15, 1, 9},  {23, 1, 9},  {-4, 1, 9},
  };
  for (const NormalisationCase& c : cases) {
    const TFieldValue value(c.given, 9, 2);
    EXPECT_EQ(value.GetType(), c.kept) << "given " << c.given;
    EXPECT_EQ(value.GetStyle(), c.style) << "given " << c.given;
    EXPECT_EQ(value.GetAccuracy(), 2) << "given " << c.given;
  }
}

// A new holder starts at zero for its own type. Every getter or setter of another type returns
// false and leaves its outputs as they were.
TEST(FieldValueTest, StartsAtZeroAndServesOnlyItsOwnTypes) {
  TFieldValue integer(16, 0, 0);
  int32_t number = -1, second = -1;
  bool flag = true;
  double real = -1.0;
  const char* text = nullptr;
  int32_t length = -1;
  ASSERT_TRUE(integer.GetLong(number));
  EXPECT_EQ(number, 0);
  EXPECT_FALSE(integer.SetReal(2.0));
  EXPECT_FALSE(integer.SetBool(true));
  EXPECT_FALSE(integer.SetLongPair(1, 2));
  EXPECT_FALSE(integer.SetText("x", 1));
  EXPECT_FALSE(integer.GetReal(real));
  EXPECT_FALSE(integer.GetBool(flag));
  EXPECT_FALSE(integer.GetLongPair(number, second));
  EXPECT_FALSE(integer.GetText(text, length));
  // These values are the ones set before the failing getters, which shows that nothing was written
  // to them.
  EXPECT_EQ(real, -1.0);
  EXPECT_TRUE(flag);
  EXPECT_EQ(text, nullptr);
  ASSERT_TRUE(integer.GetLong(number));
  EXPECT_EQ(number, 0);

  TFieldValue pair(17, 0, 0);
  ASSERT_TRUE(pair.SetLongPair(INT32_MIN, 7));
  EXPECT_FALSE(pair.SetLong(3));
  ASSERT_TRUE(pair.GetLongPair(number, second));
  EXPECT_EQ(number, INT32_MIN);
  EXPECT_EQ(second, 7);

  TFieldValue flagValue(2, 0, 0);
  ASSERT_TRUE(flagValue.GetBool(flag));
  EXPECT_FALSE(flagValue.SetReal(1.0));
  // The failed SetReal leaves the boolean at its starting false.
  EXPECT_FALSE(flag);
}

TEST(FieldValueTest, TextsAreCopiedInAndHandedOutTerminated) {
  TFieldValue value(8, 0, 0);
  const char* text = nullptr;
  int32_t length = -1;
  ASSERT_TRUE(value.GetText(text, length));
  EXPECT_STREQ(text, "");
  EXPECT_EQ(length, 0);

  // Bytes, not a C string: an embedded zero is kept, and nothing past the length is read.
  const char bytes[] = {'a', '\0', 'b', 'X'};
  ASSERT_TRUE(value.SetText(bytes, 3));
  ASSERT_TRUE(value.GetText(text, length));
  EXPECT_EQ(length, 3);
  EXPECT_EQ(std::memcmp(text, "a\0b", 4), 0);

  // A text can be replaced by a part of itself.
  ASSERT_TRUE(value.SetText(value.TextBytes() + 2, 1));
  ASSERT_TRUE(value.GetText(text, length));
  EXPECT_STREQ(text, "b");

  // A null pointer with a non-zero length, or a negative length, is refused, and "b" is kept.
  EXPECT_FALSE(value.SetText(nullptr, 2));
  EXPECT_FALSE(value.SetText("x", -1));
  EXPECT_EQ(value.TextLength(), 1);
  // Null with length 0 is accepted and clears the text.
  EXPECT_TRUE(value.SetText(nullptr, 0));
  EXPECT_EQ(value.TextLength(), 0);
}

}  // namespace
