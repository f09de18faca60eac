// Numbers in and out, formatting, and texts of Planora's string lists.

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/Strings/tests/StringsTestHost.h"
#include "planora/contract/Services.h"

namespace {

// Expects leading whitespace and one sign to be skipped, and digits to be read up to the first
// other character. A space after the sign gives 0. Values past 32 bits clamp, so 2147483648 gives
// INT32_MAX.
TEST_F(StringsTest, ToIntegerReadsLeadingDigitsAndClampsTo32Bits) {
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"42", 42},
      {"  -17xyz", -17},
      {"\t\n+8", 8},
      {"abc", 0},
      {"", 0},
      {"- 5", 0},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", INT32_MAX},
      {"-99999999999999999999", INT32_MIN},
      {"99999999999999999999", INT32_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(TXString(c.text).ToInteger(), c.expected) << '"' << c.text << '"';
}

TEST_F(StringsTest, ToRealUsesTheDecimalPoint) {
  EXPECT_DOUBLE_EQ(TXString("1.5").ToReal(), 1.5);
  // Reading stops at 'mm', so '-2.25e1' gives -22.5, and a text with no number gives 0.
  EXPECT_DOUBLE_EQ(TXString("  -2.25e1mm").ToReal(), -22.5);
  EXPECT_DOUBLE_EQ(TXString("mm").ToReal(), 0.0);
}

TEST_F(StringsTest, FormatFollowsPrintfRules) {
  TXString s;
  s.Format("%d|%5.2f|%-3s|%c", -7, 2.5, "ab", 'z');
  EXPECT_STREQ(s.GetText(), "-7| 2.50|ab |z");
  ExpectSound(s);
}

TEST_F(StringsTest, FormatGrowsToWhatTheTextNeeds) {
  // Far beyond any fixed room: the text is measured before it is written.
  const std::string big(20000, 'w');
  TXString s;
  s.Format("[%s]", big.c_str());
  // 20000 characters plus two brackets make 20002, and the expected capacity adds the count byte
  // and terminator to give 20004.
  EXPECT_EQ(s.GetLength(), 20002);
  EXPECT_EQ(s.GetCapacity(), 20004);
  EXPECT_EQ(std::string(s.GetText()), "[" + big + "]");
  ExpectSound(s);

  // A large buffer shrinks to the new text.
  s.Format("%s", "tiny");
  EXPECT_EQ(s.GetCapacity(), 6);
  EXPECT_STREQ(s.GetText(), "tiny");
  // The ledger holds one block, the 6-byte one, so the 20004-byte block was given back when the
  // text shrank.
  EXPECT_EQ(Ledger().live.size(), 1u);
}

// Service 387 of the test: one string list, and a record of what each call passed.
struct EntryRequest {
  int32_t listId;
  int32_t index;
  // The count byte found in the buffer on entry; the tests expect it to be 0.
  int32_t presetLength;
  int32_t one;
  int32_t flag;
};
std::vector<EntryRequest> gEntryRequests;
const std::string kLongEntry(255, 'e');

// Records each call, then fills the counted buffer only for entries 1 and 2 of list 1200. For any
// other entry it returns with the buffer untouched.
void PN_CDECL GetTestEntry(int32_t listId, int32_t index, unsigned char* countedOut, int32_t one, int32_t flag) {
  gEntryRequests.push_back({listId, index, countedOut[0], one, flag});
  const char* text = nullptr;
  if (listId == 1200 && index == 1) text = "Hello";
  // 255 characters, the most a count byte can hold.
  if (listId == 1200 && index == 2) text = kLongEntry.c_str();
  if (text == nullptr) return;
  countedOut[0] = static_cast<unsigned char>(std::strlen(text));
  std::memcpy(countedOut + 1, text, countedOut[0]);
}

constexpr Planora::Services::GetResourceString::Fn kGetTestEntry = &GetTestEntry;

class ResourceStringTest : public StringsTest {
 protected:
  ResourceStringTest() {
    // The record is a global, so it is cleared for each test before the service joins the host
    // that the base constructor set up.
    gEntryRequests.clear();
    host_.SetService(Planora::Services::GetResourceString::kNumber, reinterpret_cast<void*>(kGetTestEntry));
  }
};

TEST_F(ResourceStringTest, ConstructorLoadsTheEntryWithFlag2) {
  const TXString s(1200, 1);
  EXPECT_STREQ(s.GetText(), "Hello");
  ASSERT_EQ(gEntryRequests.size(), 1u);
  const EntryRequest& r = gEntryRequests[0];
  EXPECT_EQ(r.listId, 1200);
  EXPECT_EQ(r.index, 1);
  EXPECT_EQ(r.presetLength, 0);
  EXPECT_EQ(r.one, 1);
  EXPECT_EQ(r.flag, 2);
}

TEST_F(ResourceStringTest, AnswersWhetherTheEntryHasText) {
  TXString s("previous");
  EXPECT_TRUE(s.LoadResourceString(1200, 2, 3));
  EXPECT_EQ(std::string(s.GetText()), kLongEntry);
  EXPECT_EQ(gEntryRequests.back().flag, 3);

  // Index 99 leaves the buffer untouched, so the call answers false. The string is expected to be
  // emptied, not left holding the long entry.
  EXPECT_FALSE(s.LoadResourceString(1200, 99, 2));
  EXPECT_EQ(s.GetLength(), 0);
}

TEST_F(ResourceStringTest, MissingServiceGivesAnEmptyString) {
  host_.RemoveService(Planora::Services::GetResourceString::kNumber);
  TXString s("previous");
  EXPECT_FALSE(s.LoadResourceString(1200, 1, 2));
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_TRUE(gEntryRequests.empty());
}

}  // namespace
