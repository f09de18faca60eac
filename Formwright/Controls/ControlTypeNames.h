/*
 * Names every control type as a text constant whose value is spelled exactly like its identifier,
 * gathers them all in one fixed-size array, and tests a control's settings against one name. The
 * behaviour classes build their visitor tables and parameter rules from these constants. A renamed
 * value would therefore stop matching objects that still store the old text.
 */
#pragma once
// The 42 control types. A "FormwrightControl" object names its type in its `type`
// parameter; that text is matched against these names ignoring letter case, never
// by prefix.

#include <array>
#include <cstddef>

#include "Formwright/ControlData/SControlData.h"

namespace Formwright {

namespace ControlType {

// The values keep the leading k and the capitals of the identifier, but matching ignores case, so
// "KSEPARATOR" in an object also names this type.
inline constexpr const char* kSeparator = "kSeparator";
inline constexpr const char* kStaticText = "kStaticText";
inline constexpr const char* kCenteredStaticText = "kCenteredStaticText";
inline constexpr const char* kPushButton = "kPushButton";
inline constexpr const char* kColorButton = "kColorButton";
inline constexpr const char* kCheckBox = "kCheckBox";
inline constexpr const char* kThreeStateCheckBox = "kThreeStateCheckBox";
inline constexpr const char* kRadioButton = "kRadioButton";
inline constexpr const char* kEditIntegerBox = "kEditIntegerBox";
inline constexpr const char* kEditRealBox = "kEditRealBox";
inline constexpr const char* kEditTextBox = "kEditTextBox";
inline constexpr const char* kListBox = "kListBox";
inline constexpr const char* kListBrowser = "kListBrowser";
inline constexpr const char* kTextPopup = "kTextPopup";
inline constexpr const char* kTextEnhancedPopup = "kTextEnhancedPopup";
inline constexpr const char* kMarkerPopup = "kMarkerPopup";
inline constexpr const char* kPatternPopup = "kPatternPopup";
inline constexpr const char* kLWPopup = "kLWPopup";
inline constexpr const char* kLSPopup = "kLSPopup";
inline constexpr const char* kLineAttrPopup = "kLineAttrPopup";
inline constexpr const char* kColorPopup = "kColorPopup";
// Served by its own class, apart from the other popups.
inline constexpr const char* kImagePopup = "kImagePopup";
inline constexpr const char* kSlider = "kSlider";
inline constexpr const char* kGradientSlider = "kGradientSlider";
inline constexpr const char* kStaticTextGroup = "kStaticTextGroup";
inline constexpr const char* kCheckGroup = "kCheckGroup";
inline constexpr const char* kRadioGroup = "kRadioGroup";
inline constexpr const char* kPullDownMenuGroup = "kPullDownMenuGroup";
// The tab control, the swap control and the swap pane are containers without a caption, whereas
// the tab pane keeps its label.
inline constexpr const char* kTabControl = "kTabControl";
inline constexpr const char* kTabPane = "kTabPane";
inline constexpr const char* kSwapControl = "kSwapControl";
inline constexpr const char* kSwapPane = "kSwapPane";
inline constexpr const char* kStandardIconControl = "kStandardIconControl";
inline constexpr const char* kImagePanel = "kImagePanel";
inline constexpr const char* kSymbolDisplayControl = "kSymbolDisplayControl";
inline constexpr const char* kCustomControl = "kCustomControl";
inline constexpr const char* kTreeControl = "kTreeControl";
inline constexpr const char* kPushButtonIcon = "kPushButtonIcon";
inline constexpr const char* kClassPopup = "kClassPopup";
inline constexpr const char* kDesignLayerPopup = "kDesignLayerPopup";
inline constexpr const char* kSheetLayerPopup = "kSheetLayerPopup";
inline constexpr const char* kImageControlPath = "kImageControlPath";

// Fixes the size of kAll. The array is aggregate-initialised, so listing fewer names than this
// leaves the last slots null instead of failing to compile, while listing more is an error. With
// 42 names listed, a new type needs this count raised and its name appended.
inline constexpr std::size_t kCount = 42;

// Every type name, in the order of the visitor's operations.
inline constexpr std::array<const char*, kCount> kAll = {
    kSeparator,
    kStaticText,
    kCenteredStaticText,
    kPushButton,
    kColorButton,
    kCheckBox,
    kThreeStateCheckBox,
    kRadioButton,
    kEditIntegerBox,
    kEditRealBox,
    kEditTextBox,
    kListBox,
    kListBrowser,
    kTextPopup,
    kTextEnhancedPopup,
    kMarkerPopup,
    kPatternPopup,
    kLWPopup,
    kLSPopup,
    kLineAttrPopup,
    kColorPopup,
    kImagePopup,
    kSlider,
    kGradientSlider,
    kStaticTextGroup,
    kCheckGroup,
    kRadioGroup,
    kPullDownMenuGroup,
    kTabControl,
    kTabPane,
    kSwapControl,
    kSwapPane,
    kStandardIconControl,
    kImagePanel,
    kSymbolDisplayControl,
    kCustomControl,
    kTreeControl,
    kPushButtonIcon,
    kClassPopup,
    kDesignLayerPopup,
    kSheetLayerPopup,
    kImageControlPath,
};

}  // namespace ControlType

// Whether the control's type text names that type, ignoring letter case.
inline bool IsControlType(const SControlData& data, const char* typeName) {
  // CompareNoCase gives 0 only for texts that are equal when case is ignored, so "kstatictext"
  // matches kStaticText. An empty type text matches no type, since none of the names is empty.
  return data.typeName.CompareNoCase(typeName) == 0;
}

}  // namespace Formwright
