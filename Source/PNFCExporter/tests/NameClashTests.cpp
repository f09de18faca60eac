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
#include "Source/CodeWriting/DialogBaseMembers.h"
#include "Source/PNFCExporter/tests/CPPExportFixture.h"

namespace cpp_test {
namespace {

using Formwright::CLayoutData;
using Formwright::SResTable;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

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
        SClashCase{"HandlerHidingAnOperationOfTheBase",
                   "k",
                   {{"kPushButton", "UnreadableNumbers"}},
                   {},
                   {"control 4 \"UnreadableNumbers\" gives the name \"OnUnreadableNumbers\", which the C++ class's "
                    "header already uses"}},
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
        SClashCase{"ImplementationNameOfACapital", "", {{"kCheckBox", "_Val"}}, {}, {"\"_Val\""}},
        SClashCase{"PrefixAndNameMakeAKeyword",
                   "c",
                   {{"kCheckBox", "lass"}},
                   {},
                   {"control 4 \"lass\" gives the name \"class\""}}),
    [](const auto& info) { return std::string(info.param.title); });

// The class's bases, as the framework declares them: a push button whose handler would
// be named as one of their members, or a control whose constant would, is refused as
// any other word the class uses.
TEST_F(CPPExportTest, NoMemberOfTheClassesBasesCanBeTaken) {
  const auto members = CodeWriting::DialogBaseMembers();
  // One of each class, operations and data alike, the framework's header read whole.
  EXPECT_THAT(std::vector<std::string>(members.begin(), members.end()),
              IsSupersetOf({"SetControlText", "controlID_", "AddControl", "OnUnreadableNumbers", "TypedControl",
                            "unreadableNumbers_"}));
  int cases = 0;
  for (const std::string member : members) {
    std::vector<std::pair<SControl, std::string>> takers = {{{"kCheckBox", member.c_str()}, ""}};
    const std::string handled = member.substr(2);
    if (member.rfind("On", 0) == 0 && !handled.empty()) takers.push_back({{"kPushButton", handled.c_str()}, "k"});
    for (const auto& [control, prefix] : takers) {
      SCOPED_TRACE(std::string(control.type) + " " + control.name);
      standin::DrawingContent& content = host_.Drawing().Content();
      content.SetActiveLayer(content.NewLayer("Case " + std::to_string(++cases)).handle);
      Place({.type = control.type, .name = control.name, .id = 4});
      CLayoutData layout;
      layout.ControlPrefix = prefix.c_str();
      SaveLayout(layout);
      ExportCPP(RunFolder() / "Dialog.cpp");
      EXPECT_THAT(FilesWritten(), IsEmpty());
      EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("gives the name \"" + member + "\"")));
      model_test::ShownAlerts().clear();
    }
  }
}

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
