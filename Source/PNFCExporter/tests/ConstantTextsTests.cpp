// The control-ID constants in the two forms the routine "FW_ShowCPPCtrlIDs" shows: the
// #define lines as the source holds them, and an enumeration without the custom
// strings; every line ends in a line feed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Formwright/ControlData/ControlParameters.h"
#include "Source/PNFCExporter/tests/CPPExportFixture.h"

namespace cpp_test {
namespace {

using model_test::Text;
using ::testing::HasSubstr;

TEST_F(CPPExportTest, EmptyLayerShowsTheFixedConstantsInBothForms) {
  const SConstantTexts texts = ConstantTexts();
  EXPECT_EQ(texts.define,
            "// dialog control IDs\n"
            "#define\t\tkDialogID             11000\n"
            "#define\t\tkOK                   1\n"
            "#define\t\tkCancel               2\n");
  EXPECT_EQ(texts.enumeration,
            "// dialog control IDs\n"
            "enum Edlg {\n"
            "\tkDialogID             = 11000,\n"
            "\tkOK                   = 1,\n"
            "\tkCancel               = 2,\n"
            "};\n");
}

TEST_F(CPPExportTest, ControlsAndTablesInBothForms) {
  Place({.type = "kCheckBox", .name = "Enable", .id = 4, .right = "Help"});
  Place(
      {.type = "kPushButton", .name = "Help", .id = 9, .x = 60, .parameters = {{Formwright::kParamIsLeftCtrl, true}}});
  Formwright::CLayoutData layout;
  layout.Name = "Options";
  layout.SetTables({{.ID = 130, .Name = "Sizes", .Strings = {{"Small", "kSmall"}}}});
  SaveLayout(layout);

  const SConstantTexts texts = ConstantTexts();
  EXPECT_EQ(texts.define,
            "// dialog control IDs\n"
            "#define\t\tkDialogID             11000\n"
            "#define\t\tkOK                   1\n"
            "#define\t\tkCancel               2\n"
            "#define\t\tkEnable               4\n"
            "#define\t\tkHelp                 12605\t// This is left control\n"
            "\n"
            "// custom strings IDs\n"
            "#define\t\tkStr_kSmall           (short)11000, (short)19\t\t// Small\n");
  // The enumeration cannot hold the pairs of the custom strings: only their heading.
  EXPECT_EQ(texts.enumeration,
            "// dialog control IDs\n"
            "enum EOptions {\n"
            "\tkDialogID             = 11000,\n"
            "\tkOK                   = 1,\n"
            "\tkCancel               = 2,\n"
            "\tkEnable               = 4,\n"
            "\tkHelp                 = 12605,\t// This is left control\n"
            "\n"
            "// custom strings IDs\n"
            "};\n");
}

// The #define form is the source's own section of constants, line for line.
TEST_F(CPPExportTest, DefineFormIsTheSourcesConstants) {
  LayOutEveryType();
  const std::string define = ConstantTexts().define;
  const std::string source = ExportCPPFiles().source;
  const std::string::size_type begin = source.find("// dialog control IDs\n");
  ASSERT_NE(begin, std::string::npos);
  EXPECT_EQ(source.substr(begin, define.size()), define);
  EXPECT_EQ(source.substr(begin + define.size(), 2), "\nE") << "the section ends with the define form";
}

}  // namespace
}  // namespace cpp_test
