// Which of a control object's parameters each class shows, enables and flags in
// Planora's property display, seen as the calls Planora receives; and whether each
// class lets the common settings dialog lead on to the control's own settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/Controls/tests/ControlsTestFixture.h"

namespace controls_test {
namespace {

using namespace Formwright;
using Calls = std::vector<std::string>;

// One expected display state for a type name and a sizeToText setting. A type appears twice when
// the setting changes its calls, as kStaticText and kImagePanel do.
struct DisplayCase {
  const char* typeName;
  bool sizeToText;
  // Compared in exact order, appended after CommonDisplayStateCalls.
  Calls ownCalls;  // after the calls every control starts with
};

// Returns a reference to one static vector built on the first call. This is what lets begin() and
// end() come from separate calls in the any_of below.
const std::vector<DisplayCase>& DisplayCases() {
  // Shared by every text-like popup listed below; kImagePopup differs and has its own entry.
  static const Calls kPopup = {"hide 5", "show 21"};
  // The sized-to-text form, which disables 21 and 22; the kImagePanel case that is not sized to
  // text enables them instead.
  static const Calls kImagePanel = {"hide 5", "show 6", "show 20", "show 21", "show 22", "disable 21", "disable 22"};
  static const std::vector<DisplayCase> cases = {
      {"kSeparator", true, {"show 21"}},
      {"kStaticText", true, {"show 21", "show 20", "disable 21"}},
      {"kStaticText", false, {"show 21", "show 20", "enable 21"}},
      // The width keeps whatever enabled state Planora has for it.
      {"kCenteredStaticText", true, {"show 21", "hide 20"}},
      {"kCenteredStaticText", false, {"show 21", "hide 20"}},
      {"kPushButton", true, {}},
      {"kColorButton", true, {}},
      {"kPushButtonIcon", true, {}},
      {"kCheckBox", true, {"show 7"}},
      {"kThreeStateCheckBox", true, {"show 7"}},
      {"kRadioButton", true, {"show 7"}},
      {"kEditIntegerBox", true, {"hide 5", "show 6", "show 21", "hide 23", "hide 24"}},
      {"kEditRealBox", true, {"hide 5", "show 6", "show 21", "hide 23", "show 24"}},
      {"kEditTextBox", true, {"hide 5", "show 6", "show 21", "show 23", "hide 24"}},
      {"kListBox", true, {"hide 5", "show 21", "show 23"}},
      {"kListBrowser", true, {"hide 5", "show 21", "show 23"}},
      {"kTextPopup", true, kPopup},
      {"kTextEnhancedPopup", true, kPopup},
      {"kMarkerPopup", true, kPopup},
      {"kPatternPopup", true, kPopup},
      {"kLWPopup", true, kPopup},
      {"kLSPopup", true, kPopup},
      {"kLineAttrPopup", true, kPopup},
      {"kColorPopup", true, kPopup},
      {"kClassPopup", true, kPopup},
      {"kDesignLayerPopup", true, kPopup},
      {"kSheetLayerPopup", true, kPopup},
      {"kImagePopup", true, {"hide 5"}},
      {"kSlider", true, {"hide 5", "show 6"}},
      {"kGradientSlider", true, {"hide 5", "show 6"}},
      {"kStandardIconControl", true, kImagePanel},
      {"kImagePanel", true, kImagePanel},
      {"kImageControlPath", true, kImagePanel},
      {"kImagePanel", false, {"hide 5", "show 6", "show 20", "show 21", "show 22", "enable 21", "enable 22"}},
      {"kSymbolDisplayControl", true, {"hide 5", "show 21", "show 22", "show 26", "show 27", "show 28"}},
      {"kCustomControl", true, {"hide 5", "show 21", "show 22"}},
      {"kTreeControl", true, {"hide 5", "show 21", "show 22"}},
      // Containers show their frame and set the flag that every other control clears.
      {"kStaticTextGroup", true, {"show 29", "flag 2 on"}},
      {"kTabPane", true, {"show 29", "flag 2 on"}},
      {"kCheckGroup", true, {"show 7", "show 29", "flag 2 on"}},
      {"kRadioGroup", true, {"show 7", "show 29", "flag 2 on"}},
      {"kPullDownMenuGroup", true, {"show 7", "show 21", "show 29", "flag 2 on"}},
      {"kTabControl", true, {"hide 5", "show 29", "flag 2 on"}},
      {"kSwapControl", true, {"hide 5", "show 29", "flag 2 on"}},
      {"kSwapPane", true, {"hide 5", "show 29", "flag 2 on"}},
  };
  return cases;
}

using ControlDisplayStateTest = ControlsTest;

TEST_F(ControlDisplayStateTest, EachTypeShowsItsParametersAfterTheCommonOnes) {
  // Every name in ControlType::kAll needs at least one case. ASSERT stops the test at the first
  // type with none, before any calls are compared.
  for (const char* name : ControlType::kAll)
    ASSERT_TRUE(std::any_of(DisplayCases().begin(), DisplayCases().end(),
                            [name](const DisplayCase& c) { return std::string(c.typeName) == name; }))
        << "no case for " << name;

  for (const DisplayCase& c : DisplayCases()) {
    // Each case runs twice, once with the name as written and once lowercased by Lower, so a type
    // must make the same calls however its name's letters are cased.
    for (const std::string& written : {std::string(c.typeName), Lower(c.typeName)}) {
      SCOPED_TRACE(written + (c.sizeToText ? ", sized to text" : ", not sized to text"));
      const Made made = MakeControl(written.c_str());
      ASSERT_NE(made.control, nullptr);
      // Set before the recorder is cleared, so only the display calls are compared.
      made.control->GetControlData()->sizeToText = c.sizeToText;
      // Clearing drops the calls that MakeControl caused, leaving only those from
      // SetParameterVisibility.
      host_.Recorder().Clear();

      made.control->SetParameterVisibility(*made.owner);

      // For kSeparator, for example, the expected calls are the common ones followed by "show 21".
      Calls expected = CommonDisplayStateCalls();
      expected.insert(expected.end(), c.ownCalls.begin(), c.ownCalls.end());
      EXPECT_EQ(DisplayStateCalls(made.owner->GetHandle()), expected);
    }
  }
}

struct EditFlagsCase {
  const char* typeName;
  // Whether the common settings dialog leads on to the control's own settings.
  bool enableControlSettings;
};

TEST_F(ControlDisplayStateTest, EachTypeReportsItsEditFlags) {
  // Unlike the first test, nothing checks this list against ControlType::kAll, and names are tried
  // only as written here.
  const std::vector<EditFlagsCase> cases = {
      {"kCheckBox", false},
      {"kThreeStateCheckBox", false},
      {"kRadioButton", false},
      {"kPushButton", false},
      {"kColorButton", false},
      {"kPushButtonIcon", false},
      {"kSlider", false},
      {"kGradientSlider", false},
      {"kImagePopup", false},
      {"kStandardIconControl", false},
      {"kImagePanel", false},
      {"kImageControlPath", false},
      {"kSeparator", true},
      {"kStaticText", true},
      {"kCenteredStaticText", true},
      {"kEditIntegerBox", true},
      {"kEditRealBox", true},
      {"kEditTextBox", true},
      {"kSymbolDisplayControl", true},
      {"kCustomControl", true},
      {"kTreeControl", true},
      {"kListBox", true},
      {"kListBrowser", true},
      {"kTextPopup", true},
      {"kTextEnhancedPopup", true},
      {"kMarkerPopup", true},
      {"kPatternPopup", true},
      {"kLWPopup", true},
      {"kLSPopup", true},
      {"kLineAttrPopup", true},
      {"kColorPopup", true},
      {"kClassPopup", true},
      {"kDesignLayerPopup", true},
      {"kSheetLayerPopup", true},
      {"kPullDownMenuGroup", true},
      {"kSwapControl", true},
      {"kStaticTextGroup", true},
      {"kCheckGroup", true},
      {"kRadioGroup", true},
      {"kTabControl", true},
      {"kTabPane", true},
      {"kSwapPane", true},
  };
  // A null control stops the whole test through ASSERT. A wrong flag fails only its case, and the
  // loop goes on.
  for (const EditFlagsCase& c : cases) {
    const Made made = MakeControl(c.typeName);
    ASSERT_NE(made.control, nullptr) << c.typeName;
    // The type name is streamed into the message because this loop has no SCOPED_TRACE.
    EXPECT_EQ(made.control->GetEditFlags().enableControlSettings, c.enableControlSettings) << c.typeName;
  }
}

}  // namespace
}  // namespace controls_test
