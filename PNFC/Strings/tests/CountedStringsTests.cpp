// The counted-string helpers: every result cut to its buffer, and Planora's comparison.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PNFC/Strings/CountedStrings.h"
#include "PNFC/Strings/tests/StringsTestHost.h"
#include "planora/contract/Services.h"

namespace {

// A counted string from its characters, as a byte pointer for the helpers.
std::string Counted(const std::string& characters) { return static_cast<char>(characters.size()) + characters; }
// The pointer is only valid while the std::string lives, so each call passes a string that
// outlives the helper call.
const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Longer than the 255 characters a counted string can hold, so cases that use it check the cut at
// 255 as well as the cut at the buffer's size.
const std::string k300(300, 'm');

// One case presets a counted string in a buffer, runs one helper on it, and compares the counted
// string left in the buffer.
struct CountedCase {
  const char* name;
  std::string preset;  // the characters in the buffer before the call
  size_t size;         // the buffer is exactly this large, so a write past it is caught
  // Gets the buffer and its size; a case may pass the helper a different size, as CopyIntoSizeZero
  // passes 0 to a 3-byte buffer and expects the preset "xy" to survive.
  std::function<void(unsigned char* out, size_t size)> run;
  std::string expected;
};

// Lets the test framework name a failing case by its name instead of printing the whole struct.
void PrintTo(const CountedCase& c, std::ostream* out) { *out << c.name; }

class CountedHelperTest : public StringsTest, public ::testing::WithParamInterface<CountedCase> {};

TEST_P(CountedHelperTest, WritesTheCutResult) {
  const CountedCase& c = GetParam();
  // Filled with 0xEE so bytes the helper never writes differ from written zeros; at least one
  // byte, so the count byte read below always exists.
  std::vector<unsigned char> buffer(std::max<size_t>(c.size, 1), 0xEE);
  const std::string preset = Counted(c.preset);
  // The preset is cut to the buffer; "abcd" in AppendToFull needs its count byte plus 4
  // characters, exactly the 5 bytes it is given.
  std::copy(preset.begin(), preset.begin() + static_cast<std::ptrdiff_t>(std::min(preset.size(), buffer.size())),
            buffer.begin());
  c.run(buffer.data(), c.size);
  // The result is read as the count byte plus that many characters, so CopyCut with size 3 holds
  // the count and 2 characters: "ab".
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data() + 1), buffer[0]), c.expected);
}

// The size includes the count byte, so a buffer of n bytes holds n - 1 characters (TextCut, size
// 4, gives "hel"); FormatCountedString answers the full formatted length, 301 or 300, even when
// the text is cut.
INSTANTIATE_TEST_SUITE_P(
    Strings, CountedHelperTest,
    ::testing::Values(
        CountedCase{"CopyWhole", "", 10,
                    [](unsigned char* o, size_t n) { CopyCountedString(Bytes(Counted("abc")), o, n); },
                    "abc"},
        CountedCase{"CopyCut", "", 3,
                    [](unsigned char* o, size_t n) { CopyCountedString(Bytes(Counted("abc")), o, n); },
                    "ab"},
        CountedCase{"CopyOfNull", "xy", 10, [](unsigned char* o, size_t n) { CopyCountedString(nullptr, o, n); }, ""},
        CountedCase{"CopyOfEmpty", "xy", 10,
                    [](unsigned char* o, size_t n) { CopyCountedString(Bytes(Counted("")), o, n); }, ""},
        CountedCase{"CopyIntoSizeZero", "xy", 3,
                    [](unsigned char* o, size_t) { CopyCountedString(Bytes(Counted("abc")), o, 0); }, "xy"},
        CountedCase{"TextCut", "", 4, [](unsigned char* o, size_t n) { TextToCountedString("hello", o, n); }, "hel"},
        CountedCase{"TextOfNull", "xy", 10, [](unsigned char* o, size_t n) { TextToCountedString(nullptr, o, n); }, ""},
        CountedCase{"TextNeverBeyond255", "", 300,
                    [](unsigned char* o, size_t n) { TextToCountedString(k300.c_str(), o, n); }, k300.substr(0, 255)},
        CountedCase{"Chars", "", 10, [](unsigned char* o, size_t n) { CharsToCountedString("abcdef", 4, o, n); },
                    "abcd"},
        CountedCase{"CharsCut", "", 3, [](unsigned char* o, size_t n) { CharsToCountedString("abcdef", 4, o, n); },
                    "ab"},
        CountedCase{"CharsOfNull", "xy", 10, [](unsigned char* o, size_t n) { CharsToCountedString(nullptr, 4, o, n); },
                    ""},
        CountedCase{"CharsNeverBeyond255", "", 400,
                    [](unsigned char* o, size_t n) { CharsToCountedString(k300.c_str(), 300, o, n); },
                    k300.substr(0, 255)},
        CountedCase{"Append", "ab", 10,
                    [](unsigned char* o, size_t n) { AppendCountedString(o, Bytes(Counted("cde")), n); }, "abcde"},
        CountedCase{"AppendCut", "ab", 5,
                    [](unsigned char* o, size_t n) { AppendCountedString(o, Bytes(Counted("cde")), n); }, "abcd"},
        CountedCase{"AppendToFull", "abcd", 5,
                    [](unsigned char* o, size_t n) { AppendCountedString(o, Bytes(Counted("e")), n); }, "abcd"},
        CountedCase{"AppendNull", "ab", 10, [](unsigned char* o, size_t n) { AppendCountedString(o, nullptr, n); },
                    "ab"},
        CountedCase{"AppendToItself", "ab", 10, [](unsigned char* o, size_t n) { AppendCountedString(o, o, n); },
                    "abab"},
        CountedCase{"AppendNeverBeyond255", "ab", 400,
                    [](unsigned char* o, size_t n) { AppendTextToCountedString(o, k300.c_str(), n); },
                    "ab" + k300.substr(0, 253)},
        CountedCase{"AppendText", "ab", 256,
                    [](unsigned char* o, size_t n) { AppendTextToCountedString(o, "cdef", n); },
                    "abcdef"},
        CountedCase{"AppendTextCut", "ab", 4,
                    [](unsigned char* o, size_t n) { AppendTextToCountedString(o, "cdef", n); },
                    "abc"},
        CountedCase{"AppendTextNull", "ab", 4,
                    [](unsigned char* o, size_t n) { AppendTextToCountedString(o, nullptr, n); },
                    "ab"},
        CountedCase{"Format", "", 256,
                    [](unsigned char* o, size_t n) { EXPECT_EQ(FormatCountedString(o, n, "%d-%s", 42, "x"), 4); },
                    "42-x"},
        CountedCase{"FormatLongTextCutTo255", "", 256,
                    [](unsigned char* o, size_t n) { EXPECT_EQ(FormatCountedString(o, n, "%s!", k300.c_str()), 301); },
                    k300.substr(0, 255)},
        CountedCase{"FormatCutToSmallBuffer", "", 10,
                    [](unsigned char* o, size_t n) { EXPECT_EQ(FormatCountedString(o, n, "%s", k300.c_str()), 300); },
                    k300.substr(0, 9)},
        CountedCase{"FormatReadsItsOwnBuffer", "abc", 256,
                    [](unsigned char* o, size_t n) {
                      // The argument is the buffer's own old text ("abc", with o[0] being 3), so
                      // "<abc>" shows the helper reads it intact before writing over it.
                      FormatCountedString(o, n, "<%.*s>", static_cast<int>(o[0]), reinterpret_cast<const char*>(o + 1));
                    },
                    "<abc>"}),
    [](const ::testing::TestParamInfo<CountedCase>& info) { return std::string(info.param.name); });

TEST_F(StringsTest, CountedStringToTextIsCutAndTerminated) {
  const std::string abc = Counted("abc");
  // Three bytes hold two characters and the terminating zero, so "abc" comes out as "ab".
  auto out = std::make_unique<char[]>(3);
  CountedStringToText(Bytes(abc), out.get(), 3);
  EXPECT_STREQ(out.get(), "ab");
  CountedStringToText(nullptr, out.get(), 3);
  EXPECT_STREQ(out.get(), "");
  // With size 0 nothing may be written, so the 'k' must survive the call.
  out[0] = 'k';
  CountedStringToText(Bytes(abc), out.get(), 0);
  EXPECT_EQ(out[0], 'k');
}

// Service 969 of the test: records what it is asked and answers what the test chose.
struct EqualRequest {
  std::string a;
  std::string b;
  int32_t mode;
};
// Globals, since the service is a plain function pointer that cannot capture; the fixture clears
// the requests before each test.
std::vector<EqualRequest> gEqualRequests;
int32_t gEqualAnswer = 0;

int32_t PN_CDECL RecordEqualStrings(const char* a, const char* b, int32_t mode) {
  // A std::string cannot be built from a null pointer, so the null case below relies on the helper
  // passing empty text instead of null.
  gEqualRequests.push_back({a, b, mode});
  return gEqualAnswer;
}

// Typed as the service's function type, so a signature that does not match fails to compile
// instead of failing at the call.
constexpr Planora::Services::EqualStrings::Fn kRecordEqualStrings = &RecordEqualStrings;

class EqualCountedStringsTest : public StringsTest {
 protected:
  EqualCountedStringsTest() {
    gEqualRequests.clear();
    host_.SetService(Planora::Services::EqualStrings::kNumber, reinterpret_cast<void*>(kRecordEqualStrings));
  }
};

TEST_F(EqualCountedStringsTest, AsksPlanoraWithMode2AndAnswersItsAnswer) {
  const std::string abc = Counted("abc");
  const std::string abd = Counted("abd");
  // The answer is Planora's, not the strings': "abc" and "abd" differ, yet the result follows
  // whatever the service returns, 1 then 0.
  for (const int32_t answer : {1, 0}) {
    gEqualAnswer = answer;
    EXPECT_EQ(EqualCountedStrings(Bytes(abc), Bytes(abd)), answer != 0);
  }
  ASSERT_EQ(gEqualRequests.size(), 2u);
  EXPECT_EQ(gEqualRequests[0].a, "abc");
  EXPECT_EQ(gEqualRequests[0].b, "abd");
  EXPECT_EQ(gEqualRequests[0].mode, 2);
}

TEST_F(EqualCountedStringsTest, TextIsCutTo255AndNullIsEmpty) {
  gEqualAnswer = 1;
  // Answered 1 although "x" and the 300 characters differ; the request shows the text side was cut
  // to 255.
  EXPECT_TRUE(EqualCountedStrings(Bytes(Counted("x")), k300.c_str()));
  EXPECT_TRUE(EqualCountedStrings(nullptr, static_cast<const char*>(nullptr)));
  ASSERT_EQ(gEqualRequests.size(), 2u);
  EXPECT_EQ(gEqualRequests[0].b, k300.substr(0, 255));
  EXPECT_EQ(gEqualRequests[0].mode, 2);
  EXPECT_EQ(gEqualRequests[1].a, "");
  EXPECT_EQ(gEqualRequests[1].b, "");
}

TEST_F(EqualCountedStringsTest, MissingServiceAnswersNotEqual) {
  // Without the service the helper answers false without asking, even for identical strings.
  host_.RemoveService(Planora::Services::EqualStrings::kNumber);
  const std::string abc = Counted("abc");
  EXPECT_FALSE(EqualCountedStrings(Bytes(abc), Bytes(abc)));
  EXPECT_TRUE(gEqualRequests.empty());
}

}  // namespace
