// A file's path at the end of an alert. Planora shows 255 bytes of an alert's text, so
// a path too long for them gives up its start: the file's name and extension, which tell
// the header from the source, always show, and the folders before it as whole as room
// allows.

#include <gtest/gtest.h>

#include <string>

#include "PNFC/Strings/CodePage.h"
#include "PNFC/Strings/TXString.h"
#include "Source/AlertText.h"
#include "planora/standin/tests/CaseNames.h"

namespace {

std::string Shown(const std::string& words, const std::string& path) {
  const TXString text = Formwright::EndingWithPath(words.c_str(), TXString(path.data(), static_cast<int32_t>(path.size())));
  return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

const std::string kWords = "Could not export to ";  // 20 bytes
const std::string kA(60, 'a');
const std::string kB(60, 'b');
const std::string kC(60, 'c');
const std::string kD(60, 'd');

struct SPathCase {
  const char* title;
  std::string path;
  std::string shown;  // after the words
};

void PrintTo(const SPathCase& c, std::ostream* out) { *out << c.title; }

class AlertPathTest : public ::testing::TestWithParam<SPathCase> {};

TEST_P(AlertPathTest, ShowsTheEndOfThePathWithinWhatPlanoraShows) {
  const std::string shown = Shown(kWords, GetParam().path);
  EXPECT_EQ(shown, kWords + GetParam().shown);
  EXPECT_LE(shown.size(), 255u);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AlertPathTest,
    ::testing::Values(
        SPathCase{"Fits", "/home/u/Dialog.cpp", "/home/u/Dialog.cpp"},
        // 20 bytes of words and a path of 235 bytes: 255, all shown.
        SPathCase{"FitsExactly", "/" + kA + "/" + kB + "/" + kC + "/" + std::string(47, 'd') + ".cpp",
                  "/" + kA + "/" + kB + "/" + kC + "/" + std::string(47, 'd') + ".cpp"},
        // 273 bytes: the first folder goes whole, and the others show.
        SPathCase{"FoldersGoFromTheFirst", "/" + kA + "/" + kB + "/" + kC + "/" + kD + "/Dialog.h",
                  ".../" + kB + "/" + kC + "/" + kD + "/Dialog.h"},
        // The backslashes of a Windows path part its folders too.
        SPathCase{"WindowsFolders", "C:\\" + kA + "\\" + kB + "\\" + kC + "\\" + kD + "\\Dialog.cpp",
                  "...\\" + kB + "\\" + kC + "\\" + kD + "\\Dialog.cpp"},
        // A name that leaves no room for any folder keeps its last 232 bytes, its extension with them.
        SPathCase{"NameLongerThanTheRoom", "/x/" + std::string(300, 'n') + ".h", "..." + std::string(230, 'n') + ".h"}),
    CaseNamedBy<&SPathCase::title>());

// On a double-byte code page the path is cut before a character, never inside one; and
// a second byte that is the backslash's (0x5C) parts no folders.
TEST(AlertPath, CutsNoDoubleByteCharacterAndTakesNoSecondByteForASeparator) {
  const PNFC::Strings::LeadByteTest saved =
      PNFC::Strings::SetLeadByteTest([](unsigned char byte) { return byte >= 0x81 && byte <= 0x9F; });
  std::string name;
  for (int i = 0; i < 120; ++i) name += "\x83\x5C";
  // 20 + 246 bytes; 232 of the path fit after "...": from byte 14 on, a second byte,
  // so from the character at byte 15.
  const std::string path = "/x/" + name + "a.h";
  const std::string shown = Shown(kWords, path);
  PNFC::Strings::SetLeadByteTest(saved);
  EXPECT_EQ(shown, kWords + "..." + path.substr(15));
}

}  // namespace
