// Every name the C++ class declares is declared once: a name of the layout that equals
// a C++ keyword, a framework name the class uses or a name the class declares itself,
// or that another control, table string or the layout gives the same file, refuses the
// export with one alert naming both, and nothing is written.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/PNFCExporter/DialogBaseMembers.h"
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
  std::vector<std::string> alerted;  // parts of the one alert, of its text or its advice
  const char* layoutName = "Dlg";
  const char* resourceConstantPrefix = "kStr_";
};

// A control, with the prefix before its name, whose constant takes a name the prefix
// header brings (PrefixHeaderNames.h).
SClashCase ConstantTakes(const char* title, const char* prefix, const char* name, const std::string& taken) {
  return {title,
          prefix,
          {{"kCheckBox", name}},
          {},
          {"the name of control 4 \"" + std::string(name) + "\" gives the name \"" + taken +
               "\", which the C++ class's source already uses for its own.",
           "Rename the control, or give the layout another control prefix"}};
}

void PrintTo(const SClashCase& c, std::ostream* out) { *out << c.title; }

class CPPNameClashTest : public CPPExportTest, public ::testing::WithParamInterface<SClashCase> {
 protected:
  void LayOut(const SClashCase& names) {
    std::vector<std::pair<const char*, const char*>> row;
    for (const SControl& control : names.controls) row.emplace_back(control.type, control.name);
    PlaceRow(row);
    CLayoutData layout;
    layout.Name = names.layoutName;
    layout.ControlPrefix = names.prefix;
    layout.ResourceConstantPrefix = names.resourceConstantPrefix;
    layout.SetTables(names.tables);
    SaveLayout(layout);
  }
};

TEST_P(CPPNameClashTest, TheClassIsRefusedAndNothingIsWritten) {
  LayOut(GetParam());
  ExportCPP(RunFolder() / "Dialog.cpp");
  EXPECT_THAT(FilesWritten(), IsEmpty());
  ASSERT_EQ(CriticalAlerts().size(), 1u);
  const model_test::ShownAlert& alert = model_test::ShownAlerts().front();
  for (const std::string& part : GetParam().alerted) EXPECT_THAT(alert.text + "\n" + alert.advice, HasSubstr(part));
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
        // A prefix that makes a control's constant one of its own members or handlers:
        // only another prefix helps.
        SClashCase{"PrefixMakesAMember",
                   "f",
                   {{"kCheckBox", "Go"}, {"kCheckBox", "Stop"}},
                   {},
                   {"its control prefix \"f\" gives control 4 \"Go\" the constant \"fGo\", which the C++ class's source "
                    "also gives that control's member or handler.",
                    "Give the layout another control prefix"}},
        SClashCase{"PrefixMakesAHandler",
                   "On",
                   {{"kPushButton", "Go"}},
                   {},
                   {"its control prefix \"On\" gives control 4 \"Go\" the constant \"OnGo\", which the C++ class's "
                    "source also gives that control's member or handler."}},
        // ... or another control's, when renaming one of them helps too.
        SClashCase{"PrefixMakesAnotherControlsMember",
                   "fA",
                   {{"kCheckBox", "B"}, {"kCheckBox", "AB"}},
                   {},
                   {"its control prefix \"fA\" gives control 4 \"B\" the constant \"fAB\", which the C++ class's "
                    "source also gives a member or handler of control 5 \"AB\".",
                    "or rename one of the controls"}},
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
                   {"control 4 \"lass\" gives the name \"class\""}},
        // The macros the prefix header brings from the C and C++ libraries: a constant
        // named as one would redefine it.
        ConstantTakes("SIZE_MAX", "", "SIZE_MAX", "SIZE_MAX"), ConstantTakes("INT32_MAX", "", "INT32_MAX", "INT32_MAX"),
        ConstantTakes("CLOCKS_PER_SEC", "", "CLOCKS_PER_SEC", "CLOCKS_PER_SEC"),
        ConstantTakes("va_start", "", "va_start", "va_start"),
        ConstantTakes("EXIT_SUCCESS", "", "EXIT_SUCCESS", "EXIT_SUCCESS"),
        ConstantTakes("CHAR_BIT", "", "CHAR_BIT", "CHAR_BIT"), ConstantTakes("SEEK_SET", "", "SEEK_SET", "SEEK_SET"),
        ConstantTakes("INT8_C", "", "INT8_C", "INT8_C"),
        ConstantTakes("PrefixMakesAMacro", "SIZE_", "MAX", "SIZE_MAX"),
        // The names it declares in the global namespace: the enumeration of the
        // constants would clash with them, and a macro of that name would replace them in
        // all the code after it.
        ConstantTakes("std", "", "std", "std"), ConstantTakes("free", "", "free", "free"),
        ConstantTakes("printf", "", "printf", "printf"), ConstantTakes("size_t", "", "size_t", "size_t"),
        ConstantTakes("FILE", "", "FILE", "FILE"), ConstantTakes("time", "", "time", "time"),
        SClashCase{"TableStringTakesAMacro",
                   "k",
                   {{"kCheckBox", "Go"}},
                   {{.ID = 300, .Name = "T", .Strings = {{"ok", "EXIT_SUCCESS"}}}},
                   {"the string \"ok\" of the table \"T\" gives the name \"EXIT_SUCCESS\"",
                    "Give the string another constant name, or give the layout another resource-constant prefix"},
                   "Dlg",
                   ""},
        SClashCase{"LayoutNameMakesAMacro",
                   "k",
                   {{"kCheckBox", "Go"}},
                   {},
                   {"the layout's name \"LOCKS_PER_SEC\" gives the name \"CLOCKS_PER_SEC\", which the C++ class's "
                    "header already uses for its own.",
                    "Rename the layout"},
                   "LOCKS_PER_SEC"}),
    [](const auto& info) { return std::string(info.param.title); });

// A control takes a name the class uses for its own on a layer of its own, one case
// after another: the export is refused naming it, and nothing more is written.
class CPPTakenNameTest : public CPPExportTest {
 protected:
  void ExpectTakingRefused(const SControl& control, const char* prefix, const std::string& taken) {
    SCOPED_TRACE(std::string(control.type) + " " + control.name);
    standin::DrawingContent& content = host_.Drawing().Content();
    content.SetActiveLayer(content.NewLayer("Case " + std::to_string(++cases_)).handle);
    Place({.type = control.type, .name = control.name, .id = 4});
    CLayoutData layout;
    layout.ControlPrefix = prefix;
    SaveLayout(layout);
    const std::size_t writtenBefore = FilesWritten().size();
    ExportCPP(RunFolder() / "Dialog.cpp");
    EXPECT_EQ(FilesWritten().size(), writtenBefore);
    EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("gives the name \"" + taken + "\"")));
    model_test::ShownAlerts().clear();
  }

 private:
  int cases_ = 0;
};

// The class's bases, as the framework declares them: a push button whose handler would
// be named as one of their members, or a control whose constant would, is refused as
// any other word the class uses.
TEST_F(CPPTakenNameTest, NoMemberOfTheClassesBasesCanBeTaken) {
  const auto members = PNFCExporter::DialogBaseMembers();
  // One of each class, operations and data alike, the framework's header read whole.
  EXPECT_THAT(std::vector<std::string>(members.begin(), members.end()),
              IsSupersetOf({"SetControlText", "controlID_", "AddControl", "OnUnreadableNumbers", "TypedControl",
                            "unreadableNumbers_"}));
  for (const std::string member : members) {
    ExpectTakingRefused({"kCheckBox", member.c_str()}, "", member);
    const std::string handled = member.substr(2);
    if (member.rfind("On", 0) == 0 && !handled.empty())
      ExpectTakingRefused({"kPushButton", handled.c_str()}, "k", member);
  }
}

// The words the class's own lines write, as the generated files show them: every name
// there that the layout did not give is one no control may take. The layout names all
// its parts with "Zq", so what remains is the templates' code; comments, quoted file
// names and the preprocessor's directives are none of it.
class CPPTemplateWordsTest : public CPPTakenNameTest {
 protected:
  // One control of each kind whose lines the class writes, each real edit kind and both
  // text edits, and a table string for the custom strings' lines.
  void LayOutEveryLineOfTheClass() {
    struct SKind {
      const char* type;
      std::vector<std::pair<int32_t, model_test::FieldData>> parameters = {};
    };
    using model_test::Text;
    const std::vector<SKind> kinds = {
        {"kPushButton"},
        {"kCheckBox"},
        {"kRadioButton"},
        {"kEditIntegerBox"},
        {"kEditRealBox", {{Formwright::kParamRealEditType, Text("kEditRealType_RealNumber")}}},
        {"kEditRealBox", {{Formwright::kParamRealEditType, Text("kEditRealType_Angle")}}},
        {"kEditRealBox", {{Formwright::kParamRealEditType, Text("kEditRealType_Dimension")}}},
        {"kEditRealBox", {{Formwright::kParamRealEditType, Text("kEditRealType_CoordX")}}},
        {"kEditRealBox", {{Formwright::kParamRealEditType, Text("kEditRealType_CoordY")}}},
        {"kEditTextBox"},
        {"kEditTextBox", {{Formwright::kParamCtrlLinesCnt, Text("3")}}},
        {"kTextPopup"},
        {"kMarkerPopup"},
        {"kPatternPopup"},
        {"kLWPopup"},
        {"kLSPopup"},
        {"kLineAttrPopup"},
        {"kColorPopup"},
        {"kCheckGroup"},
        {"kRadioGroup"},
        {"kClassPopup"},
    };
    const auto name = [](std::size_t i) { return "Zq" + std::to_string(i); };
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      const std::string own = name(i);
      const std::string right = i + 1 < kinds.size() ? name(i + 1) : std::string();
      Place({.type = kinds[i].type,
             .name = own.c_str(),
             .id = 4 + static_cast<int32_t>(i),
             .x = 60.0 * static_cast<double>(i),
             .right = right.c_str(),
             .parameters = kinds[i].parameters});
    }
    CLayoutData layout;
    layout.Name = "Zq";
    layout.ControlPrefix = "kZq";
    layout.ResourceConstantPrefix = "kZq";
    layout.SetTables({{.ID = 300, .Name = "Zq", .Strings = {{"zq", "Zq"}}}});
    SaveLayout(layout);
  }

  // The identifiers of the texts' code that the layout did not name.
  static std::set<std::string> TemplateWords(const std::vector<std::string>& texts) {
    static const std::regex quoted("\"[^\"]*\"");
    static const std::regex directive("#\\s*\\w+");
    static const std::regex identifier("[A-Za-z_]\\w*");
    std::set<std::string> words;
    for (const std::string& text : texts) {
      std::istringstream lines(text);
      for (std::string line; std::getline(lines, line);) {
        line = std::regex_replace(line, quoted, " ");
        line = line.substr(0, line.find("//"));
        if (line.find("#pragma") != std::string::npos) continue;
        line = std::regex_replace(line, directive, " ");
        for (std::sregex_iterator at(line.begin(), line.end(), identifier), end; at != end; ++at)
          if (at->str().find("Zq") == std::string::npos) words.insert(at->str());
      }
    }
    return words;
  }
};

TEST_F(CPPTemplateWordsTest, NoWordOfTheClassesOwnLinesCanBeTaken) {
  LayOutEveryLineOfTheClass();
  const SExported exported = ExportCPPFiles();
  ASSERT_THAT(CriticalAlerts(), IsEmpty());
  const SConstantTexts constants = ConstantTexts();
  const std::set<std::string> words =
      TemplateWords({exported.header, exported.source, constants.define, constants.enumeration});
  // The layout reached every kind of line: the constants, the handlers' parameters, the
  // data exchange of each kind and the real edits' kinds.
  EXPECT_THAT(words, IsSupersetOf({"kDialogID", "kOK", "kCancel", "controlID", "eventArgs", "AddDDX_PatternPopup",
                                   "AddDDX_ChooseClassPopup", "kEditControlReal", "kEditControlCoordinateY", "enum",
                                   "true", "false"}));
  for (const std::string& word : words) ExpectTakingRefused({"kCheckBox", word.c_str()}, "", word);
}

// What the class's lines carry but do not declare stays free: the words of their
// comments, the files they include and the preprocessor's own words.
TEST_F(CPPExportTest, TheWordsOfTheClassesCommentsAndIncludesStayFree) {
  PlaceRow({{"kCheckBox", "virtuals"},
            {"kCheckBox", "events"},
            {"kCheckBox", "TODO"},
            {"kCheckBox", "Fill"},
            {"kCheckBox", "left"},
            {"kCheckBox", "Inner"},
            {"kCheckBox", "data"},
            {"kCheckBox", "strings"},
            {"kCheckBox", "IDs"},
            {"kCheckBox", "DDX"},
            {"kCheckBox", "StdAfx"},
            {"kCheckBox", "PluginResource"},
            {"kCheckBox", "h"},
            {"kCheckBox", "include"},
            {"kCheckBox", "define"},
            {"kCheckBox", "pragma"},
            {"kCheckBox", "once"}});
  CLayoutData layout;
  layout.Name = "Dlg";
  layout.ControlPrefix = "";
  SaveLayout(layout);
  const SExported exported = ExportCPPFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(exported.source, HasSubstr("#define\t\tvirtuals "));
}

// Inside the class a member or handler may hide a global name of the prefix header, as
// any class's member may: "fopen" and "Onexit" stay (a macro it may not take).
TEST_F(CPPExportTest, AMemberMayHideAGlobalName) {
  PlaceRow({{"kCheckBox", "open"}, {"kPushButton", "exit"}});
  CLayoutData layout;
  layout.Name = "Dlg";
  layout.ControlPrefix = "k";
  SaveLayout(layout);
  const SExported exported = ExportCPPFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(exported.source, HasSubstr("this->AddDDX_CheckButton( kopen, & fopen );"));
  EXPECT_THAT(exported.source, HasSubstr("ADD_DISPATCH_EVENT( kexit, Onexit );"));
}

// The enumeration of the constants shown for copying declares its names outside any class.
TEST_F(CPPExportTest, ConstantsForCopyingTakeNoGlobalName) {
  Place({.type = "kCheckBox", .name = "time", .id = 4});
  CLayoutData layout;
  layout.ControlPrefix = "";
  SaveLayout(layout);
  try {
    ConstantTexts();
    ADD_FAILURE() << "the constants were composed";
  } catch (const CodeWriting::CExportRefused& refused) {
    EXPECT_THAT(model_test::Str(refused.Text()),
                HasSubstr("gives the name \"time\", which the text of the C++ control-ID constants already uses"));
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
