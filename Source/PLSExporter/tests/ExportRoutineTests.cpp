// "FW_ExportPLSScript" through FormwrightLibrary as Planora calls it: the routine
// writes both files of the active layer's layout, its time stamp from the clock, and
// gives back everything it took; a text the script cannot hold refuses the export.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Source/tests/LibraryFixture.h"
#include "planora/standin/DrawingFile.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string Control(const char* name, const char* type, int id, const char* width, const char* below) {
  return std::string("  parametric \"") + name + "\"\n    record \"FormwrightControl\"\n      text \"type\" \"" + type +
         "\"\n      integer \"ctrlID\" " + std::to_string(id) + "\n      text \"ctrlName\" \"" + name +
         "\"\n      text \"ctrlWidth\" \"" + width + "\"\n      text \"__UUID\" \"{" + name +
         "}\"\n      text \"__BottomUUID\" \"" + below + "\"\n    end\n  end\n";
}

class ExportRoutineTest : public FormwrightLibraryTest {
 protected:
  void RunExport() {
    host_.FileChooser().QueueFile(RunFolder() / "Out.pls");
    ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
    EXPECT_EQ(Call(kExportPLSScript, 1, 1), kDispatched);
    EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
  }
};

TEST_F(ExportRoutineTest, WritesTheScriptAndTheRezSourceOfTheActiveLayer) {
  // Both at one corner: the lower ID is the first item, the other below it.
  OpenActiveLayer(Control("Ok2", "kPushButton", 7, "16", "{Sep}") + Control("Sep", "kSeparator", 9, "120", ""));
  RunExport();

  const std::string script = ReadFile(RunFolder() / "Out.pls").value_or("");
  const std::string rez = ReadFile(RunFolder() / "Out.r").value_or("");
  EXPECT_TRUE(std::regex_search(script, std::regex("^\\{\\*+\n\tThis file was automatically generated "
                                                   "[0-9]{4}:[0-9]{2}:[0-9]{2}T[0-9]{2}:[0-9]{2}:00\n")))
      << script.substr(0, 200);
  // Four blanks, kOk2, eighteen blanks, then = 7;
  EXPECT_THAT(script, HasSubstr("    kOk2" + std::string(18, ' ') + "= 7;\n"));
  EXPECT_THAT(script, HasSubstr("    CreatePushButton( dialog, kOk2, GetStr(kOk2) );\n"
                                "    CreateSeparator( dialog, kSep, 120 );\n"));
  EXPECT_THAT(script, HasSubstr("    SetBelowItem( dialog, kOk2, kSep, 0, 0 );\n"));
  EXPECT_THAT(rez, HasSubstr("read 'TEXT' (11000, \"dlg\")\t\t\t\t\t\"Out.pls\";\n"));
  EXPECT_THAT(CriticalAlerts(), ::testing::IsEmpty());
}

TEST_F(ExportRoutineTest, TextThatWouldBreakTheScriptRefusesTheExport) {
  OpenActiveLayer(Control("Sep", "kSeparator", 5, "1); Evil(", ""));
  RunExport();
  EXPECT_FALSE(ReadFile(RunFolder() / "Out.pls").has_value());
  EXPECT_FALSE(ReadFile(RunFolder() / "Out.r").has_value());
  EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("the width of control 5 \"Sep\" is \"1); Evil(\"")));
}

}  // namespace
