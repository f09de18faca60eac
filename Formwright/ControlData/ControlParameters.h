#pragma once
// The 46 parameters of a "FormwrightControl" object: the stored form of one dialog
// control. Planora's side defines the object; we rely on each parameter's index (from
// 0) and the kind in which we read and write it; the table also gives each one's name
// as the object knows it. The layout's XML exchange does not go by this table: it reads
// the names from the object itself and keeps its own table of defaults
// (CXMLSerializator.cpp).

#include <cstdint>

namespace Formwright {

inline constexpr const char* kControlObjectKind = "FormwrightControl";

enum ControlParameters : int32_t {
  kParamUUID = 0,
  kParamLocked = 1,
  kParamType = 2,
  kParamCtrlID = 3,
  kParamCtrlName = 4,
  kParamLabel = 5,
  kParamValue = 6,
  kParamBValue = 7,
  kParamHelpText = 8,
  kParamHorzOffset = 9,
  kParamVertOffset = 10,
  kParamAlignGroup = 11,
  kParamAlignEdge = 12,
  kParamAlignMode = 13,
  kParamVisible = 14,
  kParamEnabled = 15,
  kParamBindLeft = 16,
  kParamBindRight = 17,
  kParamBindTop = 18,
  kParamBindBottom = 19,
  kParamSizeToText = 20,
  kParamCtrlWidth = 21,
  kParamCtrlHeight = 22,
  kParamCtrlLinesCnt = 23,
  kParamRealEditType = 24,
  kParamMultiSelect = 25,
  kParamMargin = 26,
  kParamRenderMode = 27,
  kParamViewMode = 28,
  kParamHasFrame = 29,
  kParamIsLeftCtrl = 30,
  kParamRightLinkX = 31,
  kParamRightLinkY = 32,
  kParamBottomLinkX = 33,
  kParamBottomLinkY = 34,
  kParamGroupWidth = 35,
  kParamGroupHeight = 36,
  kParamRightUUID = 37,
  kParamBottomUUID = 38,
  kParamPrevRightLinkX = 39,
  kParamPrevRightLinkY = 40,
  kParamPrevBottomLinkX = 41,
  kParamPrevBottomLinkY = 42,
  kParamArrAlignments = 43,
  kParamDrawWidth = 44,
  kParamDrawHeight = 45,
  kControlParameterCount = 46,
};

// The accessor family a parameter is read and written with.
enum class EParameterKind : int32_t { kText, kInteger, kBoolean, kReal };

struct SControlParameterInfo {
  const char* name;
  EParameterKind kind;
};

// The name and kind of the parameter at index; index must lie below kControlParameterCount.
const SControlParameterInfo& ControlParameterInfo(int32_t index);

}  // namespace Formwright
