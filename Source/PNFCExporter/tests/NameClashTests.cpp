// Every name the C++ class declares is declared once: a name of the layout that equals
// a C++ keyword, a framework name the class uses or a name the class declares itself,
// or that another control, table string or the layout gives the same file, refuses the
// export with one alert naming both, and nothing is written.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/PNFCExporter/tests/CPPExportFixture.h"

namespace cpp_test {
namespace {

using Formwright::CLayoutData;
using Formwright::SResTable;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct SControl {
  const char* type;
  const char* name;
};

struct SClashCase {
  const char* title;
  const char* prefix;
  std::vector<SControl> controls;  // IDs 4, 5, ...
  std::vector<SResTable> tables;
  std::vector<std::string> alerted;  // parts of the one alert
};

class CPPNameClashTest : public CPPExportTest, public ::testing::WithParamInterface<SClashCase> {
 protected:
  void LayOut(const SClashCase& names) {
    std::vector<std::pair<const char*, const char*>> row;
    for (const SControl& control : names.controls) row.emplace_back(control.type, control.name);
    PlaceRow(row);
    CLayoutData layout;
    layout.Name = "Dlg";
    layout.ControlPrefix = names.prefix;
    layout.SetTables(names.tables);
    SaveLayout(layout);
  }
};

TEST_P(CPPNameClashTest, TheClassIsRefusedAndNothingIsWritten) {
  LayOut(GetParam());
  ExportCPP(RunFolder() / "Dialog.cpp");
  EXPECT_THAT(FilesWritten(), IsEmpty());
  ASSERT_EQ(CriticalAlerts().size(), 1u);
  for (const std::string& part : GetParam().alerted) EXPECT_THAT(CriticalAlerts().front(), HasSubstr(part));
}

INSTANTIATE_TEST_SUITE_P(
    Names, CPPNameClashTest,
    ::testing::Values(
        // Constants and operations the class declares itself.
        SClashCase{"DialogID",
                   "k",
                   {{"kCheckBox", "DialogID"}},
                   {},
                   {"the name of control 4 \"DialogID\" gives the name \"kDialogID\", which the C++ class's source "
                    "already uses"}},
        SClashCase{"Cancel", "k", {{"kCheckBox", "Go"}, {"kCheckBox", "Cancel"}}, {}, {"\"kCancel\""}},
        SClashCase{"HandlerOfTheBase",
                   "k",
                   {{"kPushButton", "UpdateUI"}},
                   {},
                   {"control 4 \"UpdateUI\" gives the name \"OnUpdateUI\""}},
        // Names the templates make equal.
        SClashCase{"MemberOfAPatternPopup",
                   "k",
                   {{"kPatternPopup", "Pat"}, {"kCheckBox", "PatIndex"}},
                   {},
                   {"the name of control 5 \"PatIndex\" and the name of control 4 \"Pat\" both give the name "
                    "\"fPatIndex\" in the C++ class's header"}},
        SClashCase{"PrefixMakesAMember",
                   "f",
                   {{"kCheckBox", "Go"}, {"kCheckBox", "Stop"}},
                   {},
                   {"\"fGo\"", "control 4 \"Go\""}},
        SClashCase{"TableStrings",
                   "k",
                   {{"kCheckBox", "Go"}},
                   {{.ID = 300, .Name = "T", .Strings = {{"a-b", ""}, {"ab", ""}}}},
                   {"the string \"ab\" of the table \"T\" and the string \"a-b\" of the table \"T\" both give the "
                    "name \"kStr_ab\""}},
        SClashCase{"TableStringAndControl",
                   "k",
                   {{"kCheckBox", "Str_Go"}},
                   {{.ID = 300, .Name = "T", .Strings = {{"go", "Go"}}}},
                   {"the string \"go\" of the table \"T\" and the name of control 4 \"Str_Go\" both give the name "
                    "\"kStr_Go\""}},
        // Keywords and framework names, with no prefix or through one.
        SClashCase{"bool", "", {{"kCheckBox", "bool"}}, {}, {"control 4 \"bool\" gives the name \"bool\""}},
        SClashCase{"void", "", {{"kCheckBox", "void"}}, {}, {"\"void\""}},
        SClashCase{"return", "", {{"kCheckBox", "return"}}, {}, {"\"return\""}},
        SClashCase{"this", "", {{"kCheckBox", "this"}}, {}, {"\"this\""}},
        SClashCase{"PNDialog", "", {{"kCheckBox", "PNDialog"}}, {}, {"\"PNDialog\""}},
        SClashCase{"ImplementationName", "", {{"kCheckBox", "__LINE__"}}, {}, {"\"__LINE__\""}},
        SClashCase{"PrefixAndNameMakeAKeyword",
                   "c",
                   {{"kCheckBox", "lass"}},
                   {},
                   {"control 4 \"lass\" gives the name \"class\""}}),
    [](const auto& info) { return std::string(info.param.title); });

// The constants shown for copying keep the same rule.
TEST_F(CPPExportTest, ConstantsForCopyingRefuseAConstantOfTheirOwn) {
  Place({.type = "kCheckBox", .name = "DialogID", .id = 4});
  try {
    ConstantTexts();
    ADD_FAILURE() << "the constants were composed";
  } catch (const CodeWriting::CExportRefused& refused) {
    EXPECT_THAT(model_test::Str(refused.Text()),
                HasSubstr("control 4 \"DialogID\" gives the name \"kDialogID\", which the text of the C++ control-ID "
                          "constants already uses"));
  }
}

}  // namespace
}  // namespace cpp_test
