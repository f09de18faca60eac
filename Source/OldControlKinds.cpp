/*
 * Turns an object of an old control kind into the settings of a current control. A table pairs
 * each old kind name with four things: its new type, whether parameter 2 is its label, the
 * parameter indices of its two link points, and a function for the settings only that kind has.
 * FindOldControlKind looks a name up in that table. FillControlData then reads the common
 * parameters 0 to 8 and 11 to 14, calls the kind's own function, which may replace the type, and
 * reads the link points last.
 */
#include "Source/OldControlKinds.h"

#include <iterator>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlEnums.h"
#include "PNFC/Objects/PNParametricObj.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::PNObjects::PNParametricObj;

namespace {

// Pairs an old parameter text with the new type name it selects; the tables below are searched in
// their written order.
struct NamePair {
  const char* oldText;
  const char* newName;
};

// The new name for the old text, ignoring letter case; fallback for any other text.
const char* Translate(const TXString& oldText, const NamePair* pairs, std::size_t count, const char* fallback) {
  // A linear scan in which the first matching pair wins: "color popup" gives "kColorPopup", while
  // "Slider Popup" matches no pair and gives the fallback.
  for (std::size_t i = 0; i < count; ++i)
    if (oldText.CompareNoCase(pairs[i].oldText) == 0) return pairs[i].newName;
  return fallback;
}

// The numeric settings of CControlData are kept as text, written here in decimal, so -5 becomes
// "-5".
TXString IntegerText(int32_t value) {
  TXString text;
  text.Format("%d", static_cast<int>(value));
  return text;
}

// Shared by every kind whose width sits in parameter 17.
void Width17(const PNParametricObj& old, CControlData& data) { data.width = IntegerText(old.GetParameterLong(17)); }

void StaticText(const PNParametricObj& old, CControlData& data) {
  data.sizeToText = old.GetParameterBool(15);
  data.width = IntegerText(old.GetParameterLong(16));
}

// The old type text picks the enum value by its place in the list, so "Angle" gives 1 and
// "y-coordinate" gives 4. A text that matches none leaves realEditType as data already held it.
void EditReal(const PNParametricObj& old, CControlData& data) {
  static constexpr const char* kOldRealEditTypes[] = {"RealNumber", "Angle", "Dimension", "X-Coordinate",
                                                      "Y-Coordinate"};
  Width17(old, data);
  const TXString oldType = old.GetParameterString(18);
  for (std::size_t i = 0; i < std::size(kOldRealEditTypes); ++i)
    if (oldType.CompareNoCase(kOldRealEditTypes[i]) == 0) data.realEditType = static_cast<ERealEditType>(i);
}

void WidthAndLines(const PNParametricObj& old, CControlData& data) {
  Width17(old, data);
  data.linesCount = IntegerText(old.GetParameterLong(18));
}

// The table starts this kind as kListBox; only the text "List Browser", in any letter case, turns
// it into kListBrowser.
void ListBox(const PNParametricObj& old, CControlData& data) {
  WidthAndLines(old, data);
  if (old.GetParameterString(19).CompareNoCase("List Browser") == 0) data.typeName = "kListBrowser";
}

// The type is always replaced: a popup text not in the list falls back to kTextPopup, the same
// type the table already gives this kind.
void PulldownMenu(const PNParametricObj& old, CControlData& data) {
  static constexpr NamePair kPopups[] = {
      {"Marker Popup", "kMarkerPopup"}, {"Pattern Popup", "kPatternPopup"},         {"Line Weight Popup", "kLWPopup"},
      {"Line Style Popup", "kLSPopup"}, {"Line Attribute Popup", "kLineAttrPopup"}, {"Color Popup", "kColorPopup"},
  };
  Width17(old, data);
  data.typeName = Translate(old.GetParameterString(18), kPopups, std::size(kPopups), "kTextPopup");
}

void Slider(const PNParametricObj& old, CControlData& data) { data.value = IntegerText(old.GetParameterLong(2)); }

// The group's size comes from parameters 23 and 24 read as reals. The type is always replaced,
// with kStaticTextGroup for an unknown text.
void GroupBox(const PNParametricObj& old, CControlData& data) {
  static constexpr NamePair kGroups[] = {
      {"Static Text", "kStaticTextGroup"}, {"Check Box", "kCheckGroup"}, {"Radio Button", "kRadioGroup"},
      {"Tab Control", "kTabControl"},      {"Tab Pane", "kTabPane"},     {"Swap Control", "kSwapControl"},
      {"Swap Pane", "kSwapPane"},
  };
  data.groupSize = PNPoint2D(old.GetParameterReal(23), old.GetParameterReal(24));
  data.typeName = Translate(old.GetParameterString(30), kGroups, std::size(kGroups), "kStaticTextGroup");
}

void Nothing(const PNParametricObj&, CControlData&) {}

// FindOldControlKind searches this from the top. Kinds with no settings of their own use Nothing,
// and each row carries its own link indices, such as 27 and 29 for list boxes.
constexpr OldControlKind kOldKinds[] = {
    {"FW5 Static Text", "kStaticText", true, 19, 21, StaticText},
    {"FW5 Push Button", "kPushButton", true, 17, 19, Nothing},
    {"FW5 Check Box", "kCheckBox", true, 18, 20, Nothing},
    {"FW5 Radio Button", "kRadioButton", true, 18, 20, Nothing},
    {"FW5 Edit Integer", "kEditIntegerBox", true, 18, 20, Width17},
    {"FW5 Edit Real", "kEditRealBox", true, 19, 21, EditReal},
    {"FW5 Edit Text", "kEditTextBox", true, 19, 21, WidthAndLines},
    {"FW5 List Box", "kListBox", true, 27, 29, ListBox},
    {"FW5 Pulldown Menu", "kTextPopup", true, 19, 21, PulldownMenu},
    {"FW5 Image Popup", "kImagePopup", true, 17, 19, Nothing},
    {"FW5 Slider", "kSlider", false, 17, 19, Slider},
    {"FW5 Gradient Slider", "kGradientSlider", false, 17, 19, Slider},
    {"FW5 Group Box", "kStaticTextGroup", true, 19, 21, GroupBox},
    {"FW5 Image Panel", "kImagePanel", true, 19, 21, Nothing},
};

// Reads x at xIndex and y at the next index, so a link index of 19 reads parameters 19 and 20.
PNPoint2D ReadPoint(const PNParametricObj& old, int32_t xIndex) {
  return PNPoint2D(old.GetParameterReal(xIndex), old.GetParameterReal(xIndex + 1));
}

}  // namespace

const OldControlKind* FindOldControlKind(const TXString& kindName) {
  for (const OldControlKind& kind : kOldKinds)
    if (kindName.CompareNoCase(kind.oldName) == 0) return &kind;
  return nullptr;
}

TXString OldControlName(const PNParametricObj& old) { return old.GetParameterString(1); }

// The type is set first so that fillFurther can still overwrite it.
void FillControlData(const PNParametricObj& old, const OldControlKind& kind, CControlData& data) {
  data.typeName = kind.typeName;
  // The old ID is a signed number; its bits carry over as they are.
  data.ID = static_cast<uint32_t>(old.GetParameterLong(0));
  data.name = OldControlName(old);
  if (kind.takesLabel) data.label = old.GetParameterString(2);
  data.helpText = old.GetParameterString(3);
  data.horzOffset = IntegerText(old.GetParameterLong(4));
  data.vertOffset = IntegerText(old.GetParameterLong(5));

  // IntegerText never gives an empty text, so only a group of 0 drops this entry. Any other group
  // is appended after the entries data already held.
  SAlignmentEntry alignment;
  alignment.group = IntegerText(old.GetParameterLong(6));
  alignment.edge = ParseAlignEdge(old.GetParameterString(7));
  alignment.mode = ParseAlignMode(old.GetParameterString(8));
  // Group 0 means the old control took part in no alignment.
  if (alignment.group.GetLength() != 0 && alignment.group.CompareNoCase("0") != 0) data.alignments.push_back(alignment);

  data.bindLeft = ParseBindKind(old.GetParameterString(11));
  data.bindRight = ParseBindKind(old.GetParameterString(12));
  data.bindTop = ParseBindKind(old.GetParameterString(13));
  data.bindBottom = ParseBindKind(old.GetParameterString(14));

  // Runs after the common settings, so a kind's own function may overwrite any of them, not only
  // the type.
  kind.fillFurther(old, data);
  data.rightLinkEnd = ReadPoint(old, kind.rightLinkIndex);
  data.bottomLinkEnd = ReadPoint(old, kind.bottomLinkIndex);
}

}  // namespace Formwright
