// The class-naming standard: names translated into the drawing's active standard and
// back, from a setup record format and a "ClassNameStds" worksheet in the host's drawing.

#include <string>
#include <vector>

#include "PNFC/Objects/NamingStandards.h"
#include "PNFC/Objects/tests/ObjectsFixture.h"
#include "PNFC/UI/PNDialog.h"
#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"

namespace objects_test {

namespace {

using PNFC::PNObjects::GetStandardsString;
using PNFC::PNObjects::TranslateFromClassStandard;
using PNFC::PNObjects::TranslateToClassStandard;

// The worksheet's cells, rows and columns from 1; Planora keeps them, here the test does.
std::vector<std::vector<std::string>> gCells;

void PN_CDECL ServeTableSize(HostHandle, int16_t* rows, int16_t* columns) {
  *rows = static_cast<int16_t>(gCells.size());
  *columns = gCells.empty() ? 0 : static_cast<int16_t>(gCells.front().size());
}

void PN_CDECL ServeTableCellText(HostHandle, const Planora::HostTableCell* cell, unsigned char* countedOut) {
  const std::string& text =
      gCells.at(static_cast<std::size_t>(cell->row - 1)).at(static_cast<std::size_t>(cell->column - 1));
  countedOut[0] = static_cast<unsigned char>(text.size());
  text.copy(reinterpret_cast<char*>(countedOut + 1), text.size());
}

class NamingStandardsTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    standin::InstallService<Planora::Services::GetTableSize, &ServeTableSize>(host_);
    standin::InstallService<Planora::Services::GetTableCellText, &ServeTableCellText>(host_);
    gCells = {{"Wall-Exterior", "A-WALL-EXTR", "WallExt"}, {"Door", "A-DOOR", "Dr"}, {"Window", "A-GLAZ", ""}};
  }

  // A drawing whose setup format names the active standard, with or without the worksheet.
  void OpenDrawingWithStandard(const std::string& activeStandard, bool withWorksheet) {
    OpenDrawingText(
        "standin-drawing 1\n"
        "format \"Setup Record_10\"\n"
        "  field 4 0 0 \"Active Class Std\" \"" +
        activeStandard +
        "\"\n"
        "end\n"
        "layer \"Layer 1\"\nend\n");
    if (withWorksheet) Object(NewObject(standin::ObjectType::kGroup, ActiveLayer())).name = "ClassNameStds";
  }
};

struct Translation {
  const char* activeStandard;
  bool withWorksheet;
  const char* name;
  const char* intoStandard;
  const char* backFromStandard;
};

TEST_F(NamingStandardsTest, TranslatesByTheActiveStandardBothWays) {
  const Translation cases[] = {
      // Without the worksheet nothing is translated.
      {"2", false, "Door", "Door", "Door"},
      // Matching ignores case; the standard's text comes as written.
      {"2", true, "wall-exterior", "A-WALL-EXTR", "wall-exterior"},
      {"2", true, "A-DOOR", "A-DOOR", "Door"},
      // A name of the first row goes into the standard, never back.
      {"2", true, "A-WALL-EXTR", "A-WALL-EXTR", "A-WALL-EXTR"},
      {"3", true, "Door", "Dr", "Door"},
      {"3", true, "Dr", "Dr", "Door"},
      // Standard 1 is the base names: nothing goes into it, and back finds the same name.
      {"1", true, "Door", "Door", "Door"},
      // A name no row holds is left as it is.
      {"2", true, "Stair", "Stair", "Stair"},
  };
  for (const Translation& c : cases) {
    SCOPED_TRACE(std::string(c.activeStandard) + " " + c.name);
    OpenDrawingWithStandard(c.activeStandard, c.withWorksheet);
    EXPECT_EQ(std::string(TranslateToClassStandard(c.name).GetText()), c.intoStandard);
    EXPECT_EQ(std::string(TranslateFromClassStandard(c.name).GetText()), c.backFromStandard);
  }
}

TEST_F(NamingStandardsTest, BuiltInTextsByListAndIndex) {
  EXPECT_STREQ(GetStandardsString(12017, 1).GetText(), "ClassNameStds");
  EXPECT_STREQ(GetStandardsString(12017, 5).GetText(), " Symbol");
  EXPECT_STREQ(GetStandardsString(12018, 0).GetText(), "Setup Record_10");
  EXPECT_STREQ(GetStandardsString(12018, 2).GetText(), "Active Class Std");
  EXPECT_STREQ(GetStandardsString(12018, 29).GetText(), "Title Block Type");
  EXPECT_STREQ(GetStandardsString(12020, 10).GetText(), "Layer Scale");
  EXPECT_STREQ(GetStandardsString(12017, 0).GetText(), "");
  EXPECT_STREQ(GetStandardsString(12017, 10).GetText(), "");
  EXPECT_STREQ(GetStandardsString(12021, 1).GetText(), "");
}

// A dialog with one class pop-up bound to a class name.
class ClassDialog : public PNFC::PNUI::PNDialog {
 public:
  bool CreateDialogLayout() override {
    if (!CreateEmptyDialogLayout("Classes", "OK", "Cancel", false, false, false)) return false;
    popup_.CreateControl(this, 30);
    AddControl(&popup_);
    return true;
  }
  void OnDDXInitialize() override { AddDDX_ChooseClassPopup(4, &className_); }

  PNFC::PNUI::PNChooseClassPopupCtrl popup_{4};
  TXString className_;
};

// The variable holds the base name while the pop-up shows the name under the active
// standard: a name that is no entry yet is added and selected, and read back as the base name.
TEST_F(NamingStandardsTest, TheClassPopupFollowsTheActiveStandard) {
  const Translation cases[] = {
      {"2", true, "Door", "A-DOOR", "Door"},
      {"3", true, "Door", "Dr", "Door"},
      // The first row goes into the standard but is not searched on the way back.
      {"3", true, "Wall-Exterior", "WallExt", "WallExt"},
      {"1", true, "Door", "Door", "Door"},
      {"2", false, "Door", "Door", "Door"},
  };
  for (const Translation& c : cases) {
    SCOPED_TRACE(std::string(c.activeStandard) + " " + c.name);
    OpenDrawingWithStandard(c.activeStandard, c.withWorksheet);
    ClassDialog dialog;
    ASSERT_TRUE(dialog.CreateDialogLayout());
    dialog.className_ = c.name;
    dialog.OnDDXInitialize();
    dialog.ExchangeDDX(true);
    const standin::DialogItem& popup = *host_.Dialogs().Find(static_cast<int32_t>(dialog.GetControlID()))->Find(4);
    EXPECT_THAT(popup.choices, ::testing::ElementsAre(c.intoStandard));
    EXPECT_EQ(popup.selected, 0);
    dialog.className_ = "";
    dialog.ExchangeDDX(false);
    EXPECT_STREQ(dialog.className_.GetText(), c.backFromStandard);
    // Once an index is known, the exchange selects by it and rewrites the name from the pop-up.
    dialog.ExchangeDDX(true);
    EXPECT_STREQ(dialog.className_.GetText(), c.intoStandard);
  }
}

}  // namespace

}  // namespace objects_test
