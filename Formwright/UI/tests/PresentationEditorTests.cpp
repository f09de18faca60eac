// Which presentation editor a control's type leads to: the entries editor for every
// type whose value is a list of items, the column editor for list browsers, the pane
// prompt for swap controls, and none for the other types.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/UI/PresentationEditors.h"
#include "Formwright/tests/ModelTestHost.h"

namespace {

using namespace Formwright;
using UI::FindPresentationEditor;
using UI::PresentationEditor;

class PresentationEditorTest : public model_test::ModelTest {};

PresentationEditor EditorOf(const char* typeName) {
  CControlData data;
  data.typeName = typeName;
  return FindPresentationEditor(data);
}

TEST_F(PresentationEditorTest, TypesShareTheEditorOfWhatTheirValueHolds) {
  const PresentationEditor entries = EditorOf(ControlType::kListBox);
  const PresentationEditor columns = EditorOf(ControlType::kListBrowser);
  const PresentationEditor swapPane = EditorOf(ControlType::kSwapControl);
  ASSERT_NE(entries, nullptr);
  ASSERT_NE(columns, nullptr);
  ASSERT_NE(swapPane, nullptr);
  EXPECT_NE(entries, columns);
  EXPECT_NE(entries, swapPane);
  EXPECT_NE(columns, swapPane);

  const std::set<std::string> listOfItems = {
      ControlType::kListBox,           ControlType::kTextPopup,        ControlType::kTextEnhancedPopup,
      ControlType::kMarkerPopup,       ControlType::kPatternPopup,     ControlType::kLWPopup,
      ControlType::kLSPopup,           ControlType::kLineAttrPopup,    ControlType::kColorPopup,
      ControlType::kClassPopup,        ControlType::kDesignLayerPopup, ControlType::kSheetLayerPopup,
      ControlType::kPullDownMenuGroup,
  };
  for (const char* typeName : ControlType::kAll) {
    PresentationEditor expected = nullptr;
    if (listOfItems.count(typeName) != 0) expected = entries;
    if (std::string(typeName) == ControlType::kListBrowser) expected = columns;
    if (std::string(typeName) == ControlType::kSwapControl) expected = swapPane;
    EXPECT_EQ(EditorOf(typeName), expected) << typeName;
  }
}

TEST_F(PresentationEditorTest, TheTypeIsMatchedIgnoringCaseButNeverByPrefix) {
  EXPECT_EQ(EditorOf("kpulldownmenugroup"), EditorOf(ControlType::kPullDownMenuGroup));
  EXPECT_EQ(EditorOf("KSWAPCONTROL"), EditorOf(ControlType::kSwapControl));
  EXPECT_EQ(EditorOf("KlistBrowser"), EditorOf(ControlType::kListBrowser));
  // An image pop-up is not a pop-up of texts, whatever its name begins or ends with.
  EXPECT_EQ(EditorOf(ControlType::kImagePopup), nullptr);
  for (const char* text : {"", "kSwap", "kListBoxes", "ListBox", "kTextPopup "})
    EXPECT_EQ(EditorOf(text), nullptr) << '"' << text << '"';
}

}  // namespace
