#pragma once
// The enumerations of a control's settings. Each is stored in its parameter by name:
// a name reads back ignoring letter case, any other text reads as value 0, and a value
// out of range is written as the name of value 0.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace Formwright {

enum class EBindKind : int32_t { kNone = 0, kFixed = 1, kProp = 2 };

enum class EAlignEdge : int32_t { kRight = 0, kBottom = 1, kLeft = 2, kColumn = 3 };

enum class EAlignMode : int32_t { kResize = 0, kShift = 1 };

enum class ERealEditType : int32_t {
  kEditRealType_RealNumber = 0,
  kEditRealType_Angle = 1,
  kEditRealType_Dimension = 2,
  kEditRealType_CoordX = 3,
  kEditRealType_CoordY = 4,
};

enum class ERenderMode : int32_t {
  kWireframe = 0,
  kUnshadPolygon = 1,
  kShadPolygon = 2,
  kShadPolyNoLines = 3,
  kFinalShadPolygon = 4,
  kHiddenLine = 5,
  kDashedHiddenLine = 6,
  kOpenGL = 7,
  kFastLumora = 8,
  kFastLumoraShadows = 9,
  kFinalQualLumora = 10,
  kCustomLumora = 11,
  kArtisticLumora = 12,
  kSketch = 13,
};

enum class EViewMode : int32_t {
  kTopPlan = 0,
  kFront = 1,
  kBack = 2,
  kLeft = 3,
  kRight = 4,
  kTop = 5,
  kBottom = 6,
  kRightIsom = 7,
  kLeftIsom = 8,
  kRightRIsom = 9,
  kLeftRIsom = 10,
  kBotRightIsom = 11,
  kBotLeftIsom = 12,
  kBotRightRIsom = 13,
  kBotLeftRIsom = 14,
};

EBindKind ParseBindKind(const TXString& text);
EAlignEdge ParseAlignEdge(const TXString& text);
EAlignMode ParseAlignMode(const TXString& text);
ERenderMode ParseRenderMode(const TXString& text);
EViewMode ParseViewMode(const TXString& text);

TXString BindKindToString(EBindKind value);
TXString AlignEdgeToString(EAlignEdge value);
TXString AlignModeToString(EAlignMode value);
TXString RenderModeToString(ERenderMode value);
TXString ViewModeToString(EViewMode value);

// The real edit type's pair is reached through CControlData as well; these do the work.
ERealEditType ParseRealEditTypeName(const TXString& text);
TXString RealEditTypeName(ERealEditType value);

}  // namespace Formwright
