// The constants dialog shows the chosen form with the line ends of a text field, the
// last line's included, and shows it again after every event of its three items.

#include <gtest/gtest.h>

#include <string>

#include "PNFC/UI/PNDialogEventArgs.h"
#include "Source/PNFCExporter/CCPPCtrlConstantsDlg.h"

namespace {

std::string Shown(const UI::CCPPCtrlConstantsDlg& dialog) {
  const TXString& text = dialog.GetShownText();
  return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

void Hit(UI::CCPPCtrlConstantsDlg& dialog, long item) {
  PNFC::PNUI::PNDialogEventArgs arguments(0, item, 0);
  dialog.DispatchEvent(item, arguments);
}

TEST(CPPCtrlConstantsDlg, ShowsTheChosenFormWithCarriageReturnsAndLineFeeds) {
  UI::CCPPCtrlConstantsDlg dialog("#define\t\tkA  4\n#define\t\tkB  5\n", "enum E {\n\tkA = 4,\n};\n");
  EXPECT_EQ(Shown(dialog), "#define\t\tkA  4\r\n#define\t\tkB  5\r\n");

  Hit(dialog, 5);
  EXPECT_EQ(Shown(dialog), "enum E {\r\n\tkA = 4,\r\n};\r\n");
  Hit(dialog, 4);
  EXPECT_EQ(Shown(dialog), "#define\t\tkA  4\r\n#define\t\tkB  5\r\n");
  // Other items raise no action.
  Hit(dialog, 5);
  Hit(dialog, 9);
  EXPECT_EQ(Shown(dialog), "enum E {\r\n\tkA = 4,\r\n};\r\n");
  // The define form is still the chosen one: what the field shows after an edit.
  Hit(dialog, 6);
  EXPECT_EQ(Shown(dialog), "#define\t\tkA  4\r\n#define\t\tkB  5\r\n");
}

}  // namespace
