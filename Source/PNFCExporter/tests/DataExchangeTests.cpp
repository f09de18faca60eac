// The data exchange that depends on a control's settings: a real-number edit box's
// edit kind from its edit type, and a text edit box's lines from its line count's value.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Formwright/ControlData/ControlParameters.h"
#include "Source/PNFCExporter/tests/CPPExportFixture.h"
#include "planora/standin/Host.h"

namespace cpp_test {
namespace {

using model_test::Text;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST_F(CPPExportTest, EditKindFollowsTheRealEditType) {
  Place({.type = "kEditRealBox",
         .name = "Real",
         .id = 4,
         .below = "Angle",
         .parameters = {{Formwright::kParamRealEditType, Text("kEditRealType_RealNumber")}}});
  Place({.type = "kEditRealBox",
         .name = "Angle",
         .id = 5,
         .y = -30,
         .below = "Dim",
         .parameters = {{Formwright::kParamRealEditType, Text("kEditRealType_Angle")}}});
  Place({.type = "kEditRealBox",
         .name = "Dim",
         .id = 6,
         .y = -60,
         .below = "X",
         .parameters = {{Formwright::kParamRealEditType, Text("kEditRealType_Dimension")}}});
  Place({.type = "kEditRealBox",
         .name = "X",
         .id = 7,
         .y = -90,
         .below = "Y",
         .parameters = {{Formwright::kParamRealEditType, Text("kEditRealType_CoordX")}}});
  Place({.type = "kEditRealBox",
         .name = "Y",
         .id = 8,
         .y = -120,
         .parameters = {{Formwright::kParamRealEditType, Text("kEditRealType_CoordY")}}});
  const SExported files = ExportCPPFiles();
  EXPECT_THAT(LinesHolding(files.source, "AddDDX_EditReal"),
              ElementsAre("\tthis->AddDDX_EditReal( kReal, & fReal, PNEditRealCtrl::kEditControlReal );",
                          "\tthis->AddDDX_EditReal( kAngle, & fAngle, PNEditRealCtrl::kEditControlAngle );",
                          "\tthis->AddDDX_EditReal( kDim, & fDim, PNEditRealCtrl::kEditControlDimension );",
                          "\tthis->AddDDX_EditReal( kX, & fX, PNEditRealCtrl::kEditControlCoordinateX );",
                          "\tthis->AddDDX_EditReal( kY, & fY, PNEditRealCtrl::kEditControlCoordinateY );"));
  EXPECT_THAT(LinesHolding(files.header, "double"),
              ElementsAre("\tdouble                    fReal{};", "\tdouble                    fAngle{};",
                          "\tdouble                    fDim{};", "\tdouble                    fX{};",
                          "\tdouble                    fY{};"));
}

// By the line count's value, as the scripts choose between their two statements.
TEST_F(CPPExportTest, TextEditsOfMoreThanOneLineAreMultiLine) {
  const char* counts[] = {"1", "3", "2*(-3)", "2", "1e5"};
  const char* names[] = {"One", "Three", "Product", "Two", "Many"};
  for (int i = 0; i < 5; ++i)
    Place({.type = "kEditTextBox",
           .name = names[i],
           .id = 4 + i,
           .y = -30.0 * i,
           .below = i < 4 ? names[i + 1] : "",
           .parameters = {{Formwright::kParamCtrlLinesCnt, Text(counts[i])}}});
  const SExported files = ExportCPPFiles();
  EXPECT_THAT(LinesHolding(files.source, "AddDDX_EditText"),
              ElementsAre("\tthis->AddDDX_EditText( kOne, & fOne, false );",
                          "\tthis->AddDDX_EditText( kThree, & fThree, true );",
                          "\tthis->AddDDX_EditText( kProduct, & fProduct, false );",
                          "\tthis->AddDDX_EditText( kTwo, & fTwo, true );",
                          "\tthis->AddDDX_EditText( kMany, & fMany, true );"));
}

// A line count whose value the export cannot work out cannot choose: the class is
// refused, as the scripts are.
TEST_F(CPPExportTest, ATextEditOfLinesWithoutAValueRefusesTheClass) {
  for (const char* count : {"abc", "$n"}) {
    SCOPED_TRACE(count);
    standin::DrawingContent& content = host_.Drawing().Content();
    content.SetActiveLayer(content.NewLayer(std::string("Lines ") + count).handle);
    Place({.type = "kEditTextBox",
           .name = "Notes",
           .id = 4,
           .parameters = {{Formwright::kParamCtrlLinesCnt, Text(count)}}});
    ExportCPP(RunFolder() / "Dialog.cpp");
    EXPECT_THAT(FilesWritten(), IsEmpty());
    EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("the number of lines of control 4 \"Notes\" is \"" +
                                                        std::string(count) + "\", whose value decides")));
    model_test::ShownAlerts().clear();
  }
}

}  // namespace
}  // namespace cpp_test
