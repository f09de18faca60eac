// A field value to and from text, through the stand-in's formatters and parsers:
// numbers in fixed notation with the accuracy's decimals, lengths and angles in the
// shortest form, parses of whole decimal texts, words compared without case.

#include <climits>
#include <cmath>
#include <limits>

#include "PNFC/Records/tests/RecordsFixture.h"

namespace {

// For types 3, 10 and 11 the table expects these non-finite values to make GetAsText answer false
// and write "0". For types 20, 21 and 22 it expects "0" with the answer true.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One row of the GetAsText table: the type and accuracy of the holder, the value assigned to it,
// the counted text expected back, and the expected answer.
struct AsTextCase {
  int32_t type;
  uint8_t accuracy;
  FieldData value;
  std::string text;
  bool answer;
};

class FieldValueTextTest : public RecordsTest {
 protected:
  // Preferences 150, 186 and 187 get 2, 4 and 8, the divisors that the scaled cases below are
  // worked with. A fatal failure here stops the test before its body runs.
  void SetUp() override {
    RecordsTest::SetUp();
    ASSERT_TRUE(host_.Settings().SetPreferenceValue(150, 2.0));
    ASSERT_TRUE(host_.Settings().SetPreferenceValue(186, 4.0));
    ASSERT_TRUE(host_.Settings().SetPreferenceValue(187, 8.0));
  }
};

TEST_F(FieldValueTextTest, GetAsTextGivesPlanorasTextOfEveryType) {
  // Worked examples: type 1 with accuracy 2 writes -7 as "-7.00". Type 21 writes 10.0 / 4 = 2.5
  // and type 22 writes 20.0 / 8 = 2.5. Type 17 writes its second number first, so LongPair{1, -2}
  // becomes "-2, 1".
  const AsTextCase cases[] = {
      {1, 0, 42, "42", true},
      {1, 2, -7, "-7.00", true},
      {2, 0, true, "true", true},
      {2, 0, false, "false", true},
      {3, 3, 2.5, "2.500", true},
      {3, 3, kNaN, "0", false},
      {3, 3, -kInfinity, "0", false},
      {7, 0, 12.75, "12.75", true},
      {10, 0, kInfinity, "0", false},
      {11, 0, kNaN, "0", false},
      {16, 0, INT32_MIN, "-2147483648", true},
      {17, 0, LongPair{1, -2}, "-2, 1", true},
      {20, 0, 90.5, "90.5", true},
      {20, 0, kNaN, "0", true},
      // Scaled by preference 186 (4) or 187 (8), then written with one decimal.
      {21, 0, 10.0, "2.5", true},
      {22, 0, 20.0, "2.5", true},
      {21, 0, kInfinity, "0", true},
      {22, 0, kNaN, "0", true},
      {4, 0, std::string("hello"), "hello", true},
      {19, 0, std::string(), "", true},
  };
  for (const AsTextCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + ", text " + c.text);
    // The holder takes type, style and accuracy in that order; every case here keeps style 0 and
    // varies only the accuracy.
    TFieldValue value(c.type, 0, c.accuracy);
    AssignValue(value, c.value);
    // The buffer starts filled with 0xEE, so a GetAsText that writes no count byte shows as a
    // wrong text instead of passing by chance.
    std::vector<unsigned char> out(256, 0xEE);
    EXPECT_EQ(value.GetAsText(out.data()), c.answer);
    EXPECT_EQ(FromCounted(out.data()), c.text);
  }
}

TEST_F(FieldValueTextTest, ScaledNumbersUsePlanorasScaledStyleWithOneDecimal) {
  // Type 22 with style 3 and accuracy 6. The single FormatNumber call shows that the value Planora
  // gets is already divided by preference 187: 20.0 / 8 = 2.5.
  TFieldValue value(22, 3, 6);
  ASSERT_TRUE(value.SetReal(20.0));
  std::vector<unsigned char> out(256, 0);
  // Clearing here leaves only the calls GetAsText makes, so the count of one is not thrown off by
  // the constructor or SetReal.
  host_.Recorder().Clear();
  ASSERT_TRUE(value.GetAsText(out.data()));
  const auto calls = host_.Recorder().CallsOf(Planora::Services::FormatNumber::kNumber);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::get<int64_t>(calls[0].arguments[0]), 12);
  EXPECT_EQ(std::get<int64_t>(calls[0].arguments[1]), 1);
  EXPECT_EQ(std::get<int64_t>(calls[0].arguments[2]), 1);
  EXPECT_EQ(std::get<double>(calls[0].arguments[3]), 2.5);

  // Without Planora's service interface the value goes out unscaled.
  Planora::IHostServices* services = gHostServices;
  // With gHostServices null, the number is formatted without the scaling preference, so 20.0 comes
  // out as "20.0". The pointer is put back right after the call.
  gHostServices = nullptr;
  ASSERT_TRUE(value.GetAsText(out.data()));
  gHostServices = services;
  EXPECT_EQ(FromCounted(out.data()), "20.0");
}

// SetText takes all 300 characters. A counted string holds at most 255 after its count byte, so
// GetAsText keeps only the first 255.
TEST_F(FieldValueTextTest, LongTextsAreCutTo255Characters) {
  TFieldValue value(4, 0, 0);
  const std::string text(300, 'q');
  ASSERT_TRUE(value.SetText(text.data(), 300));
  std::vector<unsigned char> out(256, 0);
  ASSERT_TRUE(value.GetAsText(out.data()));
  EXPECT_EQ(FromCounted(out.data()), std::string(255, 'q'));
}

// One row of the SetFromText table: the holder's type and style, the input text, the value
// expected afterwards, and the expected answer.
struct FromTextCase {
  int32_t type;
  uint8_t style;
  std::string text;
  FieldData expected;
  bool answer;
};

// Numbers start away from zero, so that a parse that fails visibly replaces them.
FieldData PresetFor(int32_t type) {
  // Each preset is of the FieldData alternative that AssignValue accepts for that type: int32 for
  // 1 and 16, bool for 2, a pair for 17, a string for 4 and 19, and double for every other type.
  switch (type) {
    case 1:
    case 16:
      return 99;
    case 2:
      return true;
    case 17:
      return LongPair{99, 99};
    case 4:
    case 19:
      return std::string("old");
    default:
      return 99.0;
  }
}

TEST_F(FieldValueTextTest, SetFromTextParsesEveryType) {
  // Type 1 rounds halves away from zero ("0.5" gives 1, "-0.5" gives -1, "2.4999" gives 2). It
  // clamps huge and infinite input to INT32_MIN or INT32_MAX. For "nan" and words it answers false
  // and stores 0. Type 16 reads a leading integer after spaces and clamps it; for "abc" it stores
  // 0 yet still answers true.
  const FromTextCase cases[] = {
      {1, 0, "42", 42, true},
      {1, 0, "2147483648", INT32_MAX, true},
      {1, 0, "-1e12", INT32_MIN, true},
      {1, 0, "-2147483648", INT32_MIN, true},
      {1, 0, "-2147483647", -INT32_MAX, true},
      {1, 0, "-inf", INT32_MIN, true},
      {1, 0, "inf", INT32_MAX, true},
      {1, 0, "-0.5", -1, true},
      {1, 0, "0.5", 1, true},
      {1, 0, "2.4999", 2, true},
      {1, 0, "nan", 0, false},
      {1, 0, "many", 0, false},
      {2, 0, "TRUE", true, true},
      {2, 0, "T", true, true},
      {2, 0, "t", true, true},
      {2, 0, "Yes", true, true},
      {2, 0, "yes", true, true},
      {2, 0, "1", true, true},
      {2, 0, "no", false, true},
      {2, 0, "Yess", false, true},
      {2, 0, "", false, true},
      {3, 0, "2.5", 2.5, true},
      {3, 0, "x", 0.0, false},
      // A plain real is finite, as the integer parse already refuses NaN.
      {3, 0, "inf", 0.0, false},
      {3, 0, "-inf", 0.0, false},
      {3, 0, "nan", 0.0, false},
      {3, 0, "1e308", 1e308, true},
      // Style 5 and 10 divide by preference 150 (2), 11 by 186 (4), 12 by 187 (8).
      {3, 5, "10", 5.0, true},
      {3, 10, "3", 1.5, true},
      {3, 11, "10", 2.5, true},
      {3, 12, "4", 0.5, true},
      {7, 0, "12.5", 12.5, true},
      {11, 0, "bad", 0.0, false},
      {16, 0, "  -42abc", -42, true},
      {16, 0, "+7", 7, true},
      {16, 0, "abc", 0, true},
      {16, 0, "99999999999", INT32_MAX, true},
      {16, 0, "-99999999999", INT32_MIN, true},
      // The second number from characters 1-8, the first from characters 8-15.
      {17, 0, "12345678901234567", LongPair{89012345, 12345678}, true},
      {17, 0, "1234", LongPair{0, 1234}, true},
      {17, 0, "-2, 1", LongPair{0, -2}, true},
      {20, 0, "45", 45.0, true},
      {20, 0, "north", 0.0, false},
      // Types 21 and 22 parse in their own styles, without scaling.
      {21, 0, "7", 7.0, true},
      {22, 0, "8", 8.0, true},
      {4, 0, "hello", std::string("hello"), true},
      {19, 0, "", std::string(), true},
  };
  // Type 2 gives true for "true", "t" and "yes" in any case, and for "1". Any other text, even ""
  // or "Yess", gives false with the answer true. For type 17, "1234" fills only the second number.
  for (const FromTextCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + ", style " + std::to_string(c.style) + ", text \"" + c.text + "\"");
    TFieldValue value(c.type, c.style, 0);
    // Starting from a non-zero preset lets a parse that stores zero or false be told apart from
    // one that stores nothing.
    AssignValue(value, PresetFor(c.type));
    EXPECT_EQ(value.SetFromText(Counted(c.text).data()), c.answer);
    EXPECT_EQ(ValueOf(value), c.expected);
  }
}

// What an integer field shows reads back as the value it was, to both ends of its range.
TEST_F(FieldValueTextTest, TheTextOfEveryIntegerReadsBackAsIt) {
  // The two ends of the range check that a number written at the limit parses back exactly, with
  // no clamping or rounding. INT32_MIN + 1 checks the value one step inside.
  for (const int32_t stored : {INT32_MIN, INT32_MIN + 1, -1, 0, INT32_MAX}) {
    SCOPED_TRACE(stored);
    TFieldValue value(1, 0, 0);
    ASSERT_TRUE(value.SetLong(stored));
    std::vector<unsigned char> text(256, 0);
    ASSERT_TRUE(value.GetAsText(text.data()));
    TFieldValue read(1, 0, 0);
    ASSERT_TRUE(read.SetFromText(text.data()));
    EXPECT_EQ(ValueOf(read), FieldData{stored});
  }
}

TEST_F(FieldValueTextTest, LengthsInTwelfthsAreDividedBy12First) {
  // Preference 151, set as a 16-bit value, makes style 5 divide by 12 before dividing by
  // preference 150. Without it, as in SetFromTextParsesEveryType, "10" in style 5 is only halved.
  ASSERT_TRUE(host_.Settings().SetPreferenceValue(151, int16_t{2}));
  TFieldValue value(3, 5, 0);
  ASSERT_TRUE(value.SetFromText(Counted("48").data()));
  EXPECT_EQ(ValueOf(value), FieldData{2.0});  // 48 / 12 / 2
}

TEST_F(FieldValueTextTest, AnAbsentTextIsAnEmptyOne) {
  // A null text counts as empty: a text field answers true and is cleared. A type-3 field answers
  // false, because empty text is not a number.
  TFieldValue text(4, 0, 0);
  ASSERT_TRUE(text.SetText("old", 3));
  EXPECT_TRUE(text.SetFromText(nullptr));
  EXPECT_EQ(ValueOf(text), FieldData{std::string()});

  TFieldValue number(3, 0, 0);
  EXPECT_FALSE(number.SetFromText(nullptr));
}

}  // namespace
