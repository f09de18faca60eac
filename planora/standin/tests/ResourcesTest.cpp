// String lists per module, from the resources folder to a module's TXString.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "planora/contract/Services.h"
#include "planora/standin/Resources.h"
#include "planora/standin/tests/ProbeFixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// One parse case: its name, the raw file text, and the entries ParseStringList must return in
// order.
struct ParseCase {
  std::string name;
  std::string fileText;
  std::vector<std::string> entries;
};

// Lets gtest print the case's name instead of dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class StringListFormatTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StringListFormatTest, ReadsEntries) {
  EXPECT_EQ(standin::ParseStringList(GetParam().fileText), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringListFormatTest,
    ::testing::Values(ParseCase{"Empty", "", {}}, ParseCase{"LastLineBreakAddsNothing", "one\ntwo\n", {"one", "two"}},
                      ParseCase{"NoLastLineBreak", "one\ntwo", {"one", "two"}},
                      ParseCase{"EmptyLinesAreEntries", "\n\nthree\n", {"", "", "three"}},
                      ParseCase{"WindowsLineBreaks", "one\r\ntwo\r\n", {"one", "two"}},
                      ParseCase{"Escapes", "a\\nb\\rc\\td\\\\e\n", {"a\nb\rc\td\\e"}},
                      ParseCase{"EscapedBackslashBeforeN", "C:\\\\new\n", {"C:\\new"}},
                      ParseCase{"OtherBackslashesStay", "\\x \\\n", {"\\x \\"}},
                      ParseCase{"BytesPassAsTheyAre", "#not a comment \xE4\n", {"#not a comment \xE4"}}),
    [](const auto& info) { return info.param.name; });

// ---- Service 387 ---------------------------------------------------------------------------

class ResourceStringTest : public ProbeResourcesTest {
 protected:
  // Gives the probe's list 12000 four entries: 1 "First", 2 a line holding an escaped line break,
  // 3 empty, and 4 three hundred x's. A second module gets list 12001, which the probe must never
  // see.
  void SetUp() override {
    ProbeResourcesTest::SetUp();
    fs::create_directories(folder_ / probe::kModuleName);
    fs::create_directories(folder_ / "OtherModule");
    WriteFile(probe::kModuleName, 12000, "First\nSecond line\\nof two\n\n" + std::string(300, 'x') + "\n");
    WriteFile("OtherModule", 12001, "Not the probe's\n");
  }

  void WriteFile(const std::string& module, int32_t listId, const std::string& text) {
    // Binary mode keeps the line breaks exactly as written, so the Windows-line-break parse path
    // is only reached when a test writes "\r\n" itself.
    std::ofstream(folder_ / module / ("strings-" + std::to_string(listId) + ".txt"), std::ios::binary) << text;
  }

  struct Loaded {
    bool loaded;
    std::string text;
  };

  // Puts the list and index into the probe's first argument cell and runs its load action. It then
  // reads back the probe's counted string (the length in byte 0, the text after it) and whether
  // the result kind is 1, meaning loaded.
  Loaded LoadThroughProbe(int32_t listId, int32_t index) {
    Planora::LibraryParameterBlock block{};
    probe::WriteCell(block.arguments[0], probe::StringRequest{listId, index});
    EXPECT_EQ(CallProbe(probe::kActionLoadString, &block), probe::kAnswerDone);
    const unsigned char* counted = block.result.value;
    return {block.result.kind == 1, std::string(reinterpret_cast<const char*>(counted + 1), counted[0])};
  }
};

TEST_F(ResourceStringTest, ModuleLoadsItsOwnEntries) {
  const Loaded first = LoadThroughProbe(12000, 1);
  EXPECT_TRUE(first.loaded);
  EXPECT_EQ(first.text, "First");
  EXPECT_EQ(LoadThroughProbe(12000, 2).text, "Second line\nof two");

  // The recorder keeps each call's arguments. Position 0 is the list, 3 the index and 4 the flag,
  // as the module passed them.
  const auto calls = host_.Recorder().CallsOf(Planora::Services::GetResourceString::kNumber);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].arguments[0], standin::RecordedValue{int64_t{12000}});
  EXPECT_EQ(calls[0].arguments[3], standin::RecordedValue{int64_t{1}});
  EXPECT_EQ(calls[0].arguments[4], standin::RecordedValue{int64_t{2}}) << "the flag the module passed";
}

TEST_F(ResourceStringTest, LongEntriesAreCutToACountedString) {
  const Loaded loaded = LoadThroughProbe(12000, 4);
  EXPECT_TRUE(loaded.loaded);
  // Entry 4 has 300 x's, but a counted string's length byte holds at most 255, so the text is cut
  // to 255.
  EXPECT_EQ(loaded.text, std::string(255, 'x'));
}

struct MissingCase {
  const char* name;
  int32_t listId;
  int32_t index;
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class MissingResourceStringTest : public ResourceStringTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingResourceStringTest, LeavesTheModulesStringEmpty) {
  const Loaded loaded = LoadThroughProbe(GetParam().listId, GetParam().index);
  EXPECT_FALSE(loaded.loaded);
  EXPECT_EQ(loaded.text, "");
}

// Entry 3 is the empty line, which counts as missing. Index 5 is past the fourth entry. Indexes
// count from 1, so 0 and -1 find nothing. List 12999 has no file, and 12001 belongs to another
// module's folder.
INSTANTIATE_TEST_SUITE_P(Cases, MissingResourceStringTest,
                         ::testing::Values(MissingCase{"EmptyEntry", 12000, 3},
                                           MissingCase{"PastTheLastEntry", 12000, 5},
                                           MissingCase{"IndexZero", 12000, 0}, MissingCase{"NegativeIndex", 12000, -1},
                                           MissingCase{"NoSuchList", 12999, 1},
                                           MissingCase{"AnotherModulesList", 12001, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceStringTest, WithoutTheServiceTheModulesStringIsEmpty) {
  // With the service removed, the module's lookup gets null. It must then leave its string empty
  // and report it as not loaded.
  host_.RemoveService(Planora::Services::GetResourceString::kNumber);
  const Loaded loaded = LoadThroughProbe(12000, 1);
  EXPECT_FALSE(loaded.loaded);
  EXPECT_EQ(loaded.text, "");
}

TEST_F(ResourceStringTest, OutsideAModuleCallTheBufferKeepsItsPreset) {
  auto service = reinterpret_cast<Planora::Services::GetResourceString::Fn>(
      host_.LookupService(Planora::Services::GetResourceString::kNumber));
  // Preset to the counted string "abc" (length 3), so any write by the service would show.
  unsigned char buffer[256] = {3, 'a', 'b', 'c'};
  // Called directly, with no module being served. The service has no module folder to look in and
  // leaves the buffer as it was.
  service(12000, 1, buffer, 1, 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer + 1), buffer[0]), "abc");
}

}  // namespace
