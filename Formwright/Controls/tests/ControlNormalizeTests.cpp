// How each class corrects a control's label and value after a load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/Controls/tests/ControlsTestFixture.h"

namespace controls_test {
namespace {

using namespace Formwright;

struct NormalizeCase {
  const char* typeName;
  const char* label;
  const char* value;
  const char* expectedLabel;
  const char* expectedValue;
};

std::ostream& operator<<(std::ostream& out, const NormalizeCase& c) {
  return out << c.typeName << " label \"" << c.label << "\" value \"" << c.value << '"';
}

const std::vector<NormalizeCase>& NormalizeCases() {
  static const std::vector<NormalizeCase> cases = {
      // Classes that keep label and value as they are.
      {"kSeparator", "Line", "v", "Line", "v"},
      {"kStaticText", "Name:", "", "Name:", ""},
      {"kCheckBox", "On", "", "On", ""},
      {"kcheckbox", "", "", "", ""},
      {"kRadioButton", "One", "x", "One", "x"},
      // Push buttons always have a caption; blanks are a caption.
      {"kPushButton", "", "", "None", ""},
      {"kPushButton", " ", "", " ", ""},
      {"kColorButton", "Pick", "", "Pick", ""},
      {"KPUSHBUTTONICON", "", "", "None", ""},
      // Classes whose label is never used.
      {"kListBox", "Items", "a;b;", "", "a;b;"},
      {"kListBrowser", "Cols", "", "", ""},
      {"kTextPopup", "Choose", "a;", "", "a;"},
      {"kSheetLayerPopup", "Sheet", "", "", ""},
      {"kImagePopup", "Img", "", "", ""},
      {"kImagePanel", "Img", "pic", "", "pic"},
      {"kImageControlPath", "Img", "", "", ""},
      {"kSymbolDisplayControl", "Sym", "", "", ""},
      {"kCustomControl", "Custom", "", "", ""},
      {"kTreeControl", "Tree", "", "", ""},
      // Sliders: an empty position becomes 15; any other text stays.
      {"kSlider", "Size", "", "", "15"},
      {"kGradientSlider", "", "abc", "", "abc"},
      {"kSlider", "", "40", "", "40"},
      // Integer boxes keep a value that starts with a number, after at most one sign or point.
      {"kEditIntegerBox", "Count", "-5", "", "-5"},
      {"kEditIntegerBox", "", ".5", "", ".5"},
      {"kEditIntegerBox", "", "5abc", "", "5abc"},
      {"kEditIntegerBox", "", "+.5", "", "0"},
      {"kEditIntegerBox", "", ".", "", "0"},
      {"kEditIntegerBox", "", "abc", "", "0"},
      {"keditintegerbox", "", "", "", "0"},
      // Real boxes the same, with 0.0.
      {"kEditRealBox", "Len", "x1", "", "0.0"},
      {"kEditRealBox", "", "2.5", "", "2.5"},
      {"KEDITREALBOX", "", "", "", "0.0"},
      // A text box shows its default text as its label.
      {"kEditTextBox", "other", "hello", "hello", "hello"},
      {"kedittextbox", "other", "", "", ""},
      // Containers: tab controls and swap controls and panes lose their caption.
      {"kTabPane", "Page", "", "Page", ""},
      {"kTabControl", "Tabs", "", "", ""},
      {"kSwapControl", "Swap", "1", "", "1"},
      {"kSwapPane", "Pane", "", "", ""},
      {"kswappane", "Pane", "", "", ""},
      {"kStaticTextGroup", "Group", "", "Group", ""},
      {"kCheckGroup", "Checks", "", "Checks", ""},
      {"kRadioGroup", "Radios", "", "Radios", ""},
      {"kPullDownMenuGroup", "Menu", "a;", "Menu", "a;"},
  };
  return cases;
}

using ControlNormalizeTest = ControlsTest;

TEST_F(ControlNormalizeTest, EachClassCorrectsLabelAndValue) {
  for (const NormalizeCase& c : NormalizeCases()) {
    SCOPED_TRACE(::testing::PrintToString(c));
    const Made made = MakeControl(c.typeName);
    ASSERT_NE(made.control, nullptr);
    CControlData& data = *made.control->GetControlData();
    data.label = c.label;
    data.value = c.value;
    data.ID = 0;
    data.name = "";

    made.control->Normalize();

    EXPECT_STREQ(data.label.GetText(), c.expectedLabel);
    EXPECT_STREQ(data.value.GetText(), c.expectedValue);
    // The settings' own corrections run too, for every class.
    EXPECT_EQ(data.ID, 4u);
    EXPECT_STREQ(data.name.GetText(), model_test::kDefaultControlName);
  }
}

}  // namespace
}  // namespace controls_test
