/*
 * Converts each setting enumeration to and from the name it is stored under. Each table lists its
 * names in the order of its enumeration's values, so a value's name is the entry at that index and
 * a name reads back as the index where it stands. Two templates do the lookup for all six
 * enumerations, and the public functions only cast between the enumeration and that index.
 */
#include "Formwright/ControlData/ControlEnums.h"

#include <cstddef>

namespace Formwright {

namespace {

// Compares the text with each name, ignoring letter case, and answers the index of the first
// match. Text that matches no name answers 0: "KFIXED" reads as 1 (kFixed), while "fixed" reads as
// 0 (kNone).
template <std::size_t N>
int32_t IndexOfName(const char* const (&names)[N], const TXString& text) {
  for (std::size_t i = 0; i < N; ++i)
    if (text.CompareNoCase(names[i]) == 0) return static_cast<int32_t>(i);
  return 0;
}

// A value below 0, or at or past the table's size, falls back to the name at index 0. For example,
// value 5 against the four edge names gives "kRight".
template <std::size_t N>
TXString NameOfIndex(const char* const (&names)[N], int32_t value) {
  const bool inRange = value >= 0 && static_cast<std::size_t>(value) < N;
  return TXString(names[inRange ? value : 0]);
}

// Each table must keep the order of its enumeration's values in ControlEnums.h. Each table also
// has exactly as many names as its enumeration has values, so every parse lands on a declared
// enumerator.
const char* const kBindKindNames[] = {"kNone", "kFixed", "kProp"};
const char* const kAlignEdgeNames[] = {"kRight", "kBottom", "kLeft", "kColumn"};
const char* const kAlignModeNames[] = {"kResize", "kShift"};
const char* const kRealEditTypeNames[] = {"kEditRealType_RealNumber", "kEditRealType_Angle", "kEditRealType_Dimension",
                                          "kEditRealType_CoordX", "kEditRealType_CoordY"};
const char* const kRenderModeNames[] = {
    "kWireframe",       "kUnshadPolygon",    "kShadPolygon",    "kShadPolyNoLines", "kFinalShadPolygon",
    "kHiddenLine",      "kDashedHiddenLine", "kOpenGL",         "kFastLumora",      "kFastLumoraShadows",
    "kFinalQualLumora", "kCustomLumora",     "kArtisticLumora", "kSketch"};
const char* const kViewModeNames[] = {"kTopPlan",   "kFront",        "kBack",        "kLeft",          "kRight",
                                      "kTop",       "kBottom",       "kRightIsom",   "kLeftIsom",      "kRightRIsom",
                                      "kLeftRIsom", "kBotRightIsom", "kBotLeftIsom", "kBotRightRIsom", "kBotLeftRIsom"};

}  // namespace

// The cast is always in range, because IndexOfName only answers indices within the table.
EBindKind ParseBindKind(const TXString& text) { return static_cast<EBindKind>(IndexOfName(kBindKindNames, text)); }
EAlignEdge ParseAlignEdge(const TXString& text) { return static_cast<EAlignEdge>(IndexOfName(kAlignEdgeNames, text)); }
EAlignMode ParseAlignMode(const TXString& text) { return static_cast<EAlignMode>(IndexOfName(kAlignModeNames, text)); }
ERenderMode ParseRenderMode(const TXString& text) {
  return static_cast<ERenderMode>(IndexOfName(kRenderModeNames, text));
}
EViewMode ParseViewMode(const TXString& text) { return static_cast<EViewMode>(IndexOfName(kViewModeNames, text)); }
ERealEditType ParseRealEditTypeName(const TXString& text) {
  return static_cast<ERealEditType>(IndexOfName(kRealEditTypeNames, text));
}

// The value goes through int32_t so that NameOfIndex can reject negative values as well as values
// that are too large.
TXString BindKindToString(EBindKind value) { return NameOfIndex(kBindKindNames, static_cast<int32_t>(value)); }
TXString AlignEdgeToString(EAlignEdge value) { return NameOfIndex(kAlignEdgeNames, static_cast<int32_t>(value)); }
TXString AlignModeToString(EAlignMode value) { return NameOfIndex(kAlignModeNames, static_cast<int32_t>(value)); }
TXString RenderModeToString(ERenderMode value) { return NameOfIndex(kRenderModeNames, static_cast<int32_t>(value)); }
TXString ViewModeToString(EViewMode value) { return NameOfIndex(kViewModeNames, static_cast<int32_t>(value)); }
TXString RealEditTypeName(ERealEditType value) { return NameOfIndex(kRealEditTypeNames, static_cast<int32_t>(value)); }

}  // namespace Formwright
