// The custom strings' constants name the texts the Rez source's string lists hold: for
// tables kept apart and tables added to the dialog's texts, with the help texts in the
// dialog's list or in a list of their own, with and without controls, and with the
// largest ID a control's that neither file creates, the list and the index of every
// constant are where the Rez source puts the string.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "Formwright/ControlData/ControlParameters.h"
#include "Source/PNFCExporter/tests/CPPExportFixture.h"

namespace cpp_test {
namespace {

using Formwright::CLayoutData;
using Formwright::SResTable;
using model_test::Text;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ListPlace = std::pair<int, int>;  // list, index

// Every item of the Rez source by its text: the list that holds it and its index.
std::map<std::string, ListPlace> RezItems(const std::string& rez) {
  const std::regex list("^resource 'STR#' \\((-?[0-9]+), .*");
  const std::regex item("^\t\t/\\* \\[([0-9]+)\\] \\*/\t\"(.*)\",$");
  std::map<std::string, ListPlace> items;
  int current = 0;
  std::istringstream in(rez);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_match(line, match, list)) current = std::stoi(match[1]);
    if (std::regex_match(line, match, item)) items[match[2]] = {current, std::stoi(match[1])};
  }
  return items;
}

// Every custom string's constant in the source by the text of its comment.
std::map<std::string, ListPlace> CustomDefines(const std::string& source) {
  const std::regex define(
      "^#define\t\t[A-Za-z_][A-Za-z0-9_]* *  \\(short\\)(-?[0-9]+), \\(short\\)([0-9]+)\t\t// (.*)$");
  std::map<std::string, ListPlace> defines;
  std::istringstream in(source);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_match(line, match, define)) defines[match[3]] = {std::stoi(match[1]), std::stoi(match[2])};
  }
  return defines;
}

struct PlacementCase {
  const char* title;
  bool helpInOwnList;
  bool tablesInDialogTexts;
  bool withControls;
  bool withLargestIDApart = false;  // a control of ID 20 that no chain reaches
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.title; }

class CustomStringPlacementTest : public CPPExportTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(CustomStringPlacementTest, ConstantsNameTheRezItemsOfTheirTexts) {
  const PlacementCase& placement = GetParam();
  if (placement.withControls) {
    Place({.type = "kCheckBox", .name = "First", .id = 5, .below = "Last"});
    Place({.type = "kPushButton", .name = "Last", .id = 9, .y = -30});
  }
  if (placement.withLargestIDApart) Place({.type = "kCheckBox", .name = "Apart", .id = 20, .y = -90});
  CLayoutData layout;
  layout.Name = "Strings";
  layout.HelpStrsInTable = placement.helpInOwnList;
  layout.HelpStrStartID = 11500;
  layout.TablesAddToDlgRes = placement.tablesInDialogTexts;
  layout.SetTables({{.ID = 130, .Name = "Sizes", .Strings = {{"Small", "kSmall"}, {"Large", "kLarge"}}},
                    {.ID = 131, .Name = "Units", .Strings = {{"millimetres", "kMM"}}}});
  SaveLayout(layout);

  const auto [script, rez] = ExportFiles("Strings");
  const SExported files = ExportCPPFiles("Strings");
  if (placement.withLargestIDApart)
    EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("The script was written without these controls: control 20"),
                                              HasSubstr("The dialog class was written without these controls")));
  else
    EXPECT_THAT(CriticalAlerts(), IsEmpty());

  const std::map<std::string, ListPlace> items = RezItems(rez);
  const std::map<std::string, ListPlace> defines = CustomDefines(files.source);
  ASSERT_EQ(defines.size(), 3u) << files.source;
  for (const auto& [text, place] : defines) {
    ASSERT_EQ(items.count(text), 1u) << text;
    EXPECT_EQ(place, items.at(text)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, CustomStringPlacementTest,
                         ::testing::Values(PlacementCase{"InDialogTexts", false, true, true},
                                           PlacementCase{"InDialogTextsLargestIDApart", false, true, true, true},
                                           PlacementCase{"InDialogTextsWithoutControls", false, true, false},
                                           PlacementCase{"AfterOwnHelpList", true, true, true},
                                           PlacementCase{"AfterOwnHelpListWithoutControls", true, true, false},
                                           PlacementCase{"KeptApart", false, false, true},
                                           PlacementCase{"KeptApartWithHelpList", true, false, false}),
                         [](const auto& info) { return std::string(info.param.title); });

// With the largest ID 12 and the help texts after the labels, the first string is item
// 25 of the dialog's list, the next 26, across tables; a string without a constant name
// is named by its text's identifier characters.
TEST_F(CPPExportTest, StringsInTheDialogsTextsFollowItsHelpTextsAcrossTables) {
  Place({.type = "kCheckBox", .name = "Only", .id = 12});
  CLayoutData layout;
  layout.SetTables({{.ID = 130, .Name = "A", .Strings = {{"No name here!", ""}}},
                    {.ID = 131, .Name = "B", .Strings = {{"two", "kTwo"}}}});
  SaveLayout(layout);
  const SExported files = ExportCPPFiles();
  EXPECT_THAT(LinesHolding(files.source, "(short)"),
              ElementsAre("#define\t\tkStr_Nonamehere       (short)11000, (short)25\t\t// No name here!",
                          "#define\t\tkStr_kTwo             (short)11000, (short)26\t\t// two"));
}

TEST_F(CPPExportTest, StringBeyondEveryListsLastIndexRefusesTheExport) {
  // Help texts after the labels: the string would be item 2 x 16384 + 1.
  Place({.type = "kCheckBox", .name = "High", .id = 16384});
  CLayoutData layout;
  layout.SetTables({{.ID = 130, .Name = "Sizes", .Strings = {{"Small", "kSmall"}}}});
  SaveLayout(layout);
  ExportCPP(RunFolder() / "Dialog.cpp");
  EXPECT_THAT(FilesWritten(), IsEmpty());
  EXPECT_THAT(CriticalAlerts(),
              ElementsAre(HasSubstr("the string \"Small\" of the table \"Sizes\" would be item 32769")));

  // Kept apart, its list starts at 1 whatever the IDs.
  model_test::ShownAlerts().clear();
  layout.TablesAddToDlgRes = false;
  SaveLayout(layout);
  const SExported files = ExportCPPFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(LinesHolding(files.source, "(short)"),
              ElementsAre("#define\t\tkStr_kSmall           (short)130, (short)1\t\t// Small"));
}

}  // namespace
}  // namespace cpp_test
