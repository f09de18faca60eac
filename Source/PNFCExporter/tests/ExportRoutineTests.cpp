// "FW_ExportCPPDialog" through FormwrightLibrary as Planora calls it: the routine
// writes the header and source of the active layer's layout and gives back everything
// it took; a name that cannot be written refuses the export.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/PNFCExporter/tests/TestDialogStep.h"
#include "Source/tests/LibraryFixture.h"
#include "planora/standin/Dialogs.h"
#include "planora/standin/DrawingFile.h"
#include "planora/standin/Files.h"

namespace {

using cpp_test::Step;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string Control(const char* name, const char* type, int id, const char* below) {
  return std::string("  parametric \"") + name + "\"\n    record \"FormwrightControl\"\n      text \"type\" \"" + type +
         "\"\n      integer \"ctrlID\" " + std::to_string(id) + "\n      text \"ctrlName\" \"" + name +
         "\"\n      text \"__UUID\" \"{" + name + "}\"\n      text \"__BottomUUID\" \"" + below +
         "\"\n    end\n  end\n";
}

class CPPExportRoutineTest : public FormwrightLibraryTest {
 protected:
  void RunExport() {
    host_.FileChooser().QueueFile(RunFolder() / "Out.cpp");
    ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
    EXPECT_EQ(Call(kExportCPPDialog, 1, 1), kDispatched);
    EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
  }
};

TEST_F(CPPExportRoutineTest, WritesTheHeaderAndSourceOfTheActiveLayer) {
  OpenActiveLayer(Control("Agree", "kCheckBox", 7, "{Go}") + Control("Go", "kPushButton", 9, ""));
  RunExport();

  const std::string header = ReadFile(RunFolder() / "Out.h").value_or("");
  const std::string source = ReadFile(RunFolder() / "Out.cpp").value_or("");
  EXPECT_THAT(header, HasSubstr("class Cdlg : public PNDialog\n"));
  EXPECT_THAT(header, HasSubstr("\tbool                      fAgree{};\n"));
  EXPECT_THAT(header, HasSubstr("\tvoid\t\t\t\tOnGo(long controlID, PNDialogEventArgs& eventArgs);\n"));
  EXPECT_THAT(source, HasSubstr("#include \"Out.h\"\n"));
  EXPECT_THAT(source, HasSubstr("#define\t\tkAgree                7\n#define\t\tkGo                   9\n"));
  EXPECT_THAT(source, HasSubstr("\tthis->AddDDX_CheckButton( kAgree, & fAgree );\n"));
  EXPECT_THAT(source, HasSubstr("ADD_DISPATCH_EVENT( kGo, OnGo );\n"));
  EXPECT_THAT(CriticalAlerts(), ::testing::IsEmpty());
}

TEST_F(CPPExportRoutineTest, NameThatCannotBeWrittenRefusesTheExport) {
  OpenActiveLayer(Control("{-}", "kCheckBox", 5, ""));
  RunExport();
  EXPECT_FALSE(ReadFile(RunFolder() / "Out.h").has_value());
  EXPECT_FALSE(ReadFile(RunFolder() / "Out.cpp").has_value());
  EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("the name of control 5 \"{-}\"")));
}

// The dialog shows the #define form; choosing the enumeration shows it; what is typed
// into the field is replaced by the chosen form at once. The constants are only shown:
// the drawing is as it was, and no file is written.
TEST_F(CPPExportRoutineTest, ConstantsAreShownInTheChosenFormAndNothingChanges) {
  using Kind = standin::DialogStep::Kind;
  OpenActiveLayer(Control("Agree", "kCheckBox", 7, "{Go}") + Control("Go", "kPushButton", 9, ""));
  const standin::SavedDrawing before = standin::SaveDrawing(host_.Drawing().Content());
  const std::string define =
      "// dialog control IDs\r\n"
      "#define\t\tkDialogID             11000\r\n"
      "#define\t\tkOK                   1\r\n"
      "#define\t\tkCancel               2\r\n"
      "#define\t\tkAgree                7\r\n"
      "#define\t\tkGo                   9\r\n";
  const std::string enumeration =
      "// dialog control IDs\r\n"
      "enum Edlg {\r\n"
      "\tkDialogID             = 11000,\r\n"
      "\tkOK                   = 1,\r\n"
      "\tkCancel               = 2,\r\n"
      "\tkAgree                = 7,\r\n"
      "\tkGo                   = 9,\r\n"
      "};\r\n";
  host_.Dialogs().Queue(Step(Kind::kExpectTitle, 0, "C++ Control IDs"));
  host_.Dialogs().Queue(Step(Kind::kExpectValue, 4, "1"));
  host_.Dialogs().Queue(Step(Kind::kExpectValue, 5, "0"));
  host_.Dialogs().Queue(Step(Kind::kExpectText, 6, define));
  host_.Dialogs().Queue(Step(Kind::kTick, 5));
  host_.Dialogs().Queue(Step(Kind::kExpectText, 6, enumeration));
  host_.Dialogs().Queue(Step(Kind::kType, 6, "typed over"));
  host_.Dialogs().Queue(Step(Kind::kExpectText, 6, enumeration));
  host_.Dialogs().Queue(Step(Kind::kTick, 4));
  host_.Dialogs().Queue(Step(Kind::kExpectText, 6, define));
  host_.Dialogs().Queue(Step(Kind::kPress, 1));

  ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
  EXPECT_EQ(Call(kShowCPPCtrlIDs, 1, 1), kDispatched);
  EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
  const standin::SavedDrawing after = standin::SaveDrawing(host_.Drawing().Content());
  EXPECT_EQ(after.error, "");
  EXPECT_EQ(after.text, before.text);
  EXPECT_THAT(host_.Files().OpenedForWriting(), ::testing::Each(::testing::HasSubstr("Plug-ins/")));
  EXPECT_THAT(CriticalAlerts(), ::testing::IsEmpty());
  EXPECT_THAT(host_.Dialogs().Failures(), ::testing::IsEmpty());
  EXPECT_EQ(host_.Dialogs().PendingSteps(), 0u);
  ASSERT_EQ(host_.Dialogs().Closed().size(), 1u);
  EXPECT_EQ(host_.Dialogs().Closed().front().closedWith, 1);
}

}  // namespace
