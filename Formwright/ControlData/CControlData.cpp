// A control's settings: initial values, clean-up, the alignment list text, and
// reading them from the control's object.

#include "Formwright/ControlData/CControlData.h"

#include <cmath>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Tools/CUUID.h"
#include "PNFC/Tools/TextUtilities.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNPoint3D;
using PNFC::Math::PNTransformMatrix;
using PNFC::PNObjects::PNParametricObj;

namespace {

constexpr uint32_t kSmallestControlID = 4;  // 1 to 3 are the OK and Cancel texts and the title
constexpr int32_t kStringList = 12000;
constexpr int32_t kDefaultNameEntry = 35;
constexpr int32_t kStringListFlag = 2;

// A drawn size is a whole number of units. A stored real beyond the 32-bit range, or
// one that is not a number, would make the conversion undefined; it is held at the
// nearest end of the range (0 for not a number).
int32_t TruncateToInt32(double real) {
  if (std::isnan(real)) return 0;
  const double whole = std::trunc(real);
  if (whole <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  if (whole >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  return static_cast<int32_t>(whole);
}

bool IsBlankOrLineBreak(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// "0" in any case, or nothing: the control takes part in no alignment.
bool MeansNoAlignment(const TXString& group) { return group.GetLength() == 0 || group.CompareNoCase("0") == 0; }

PNPoint2D ReadPoint(const PNParametricObj& object, int32_t xIndex, int32_t yIndex) {
  return PNPoint2D(object.GetParameterReal(xIndex), object.GetParameterReal(yIndex));
}

}  // namespace

CControlData::CControlData() {
  ID = kSmallestControlID;
  label = "None";
  horzOffset = "0";
  vertOffset = "0";
  visible = true;
  width = "16";
  height = "16";
  linesCount = "1";
  sizeToText = true;
  margin = "1";
  hasFrame = true;
}

CControlData::~CControlData() = default;

void CControlData::Normalize() {
  name.TrimLeft();
  name.TrimRight();
  for (int32_t i = 0; i < name.GetLength(); ++i)
    if (IsBlankOrLineBreak(*name.CharAt(static_cast<uint32_t>(i), false))) name.SetAt(i, '_');
  if (ID < kSmallestControlID) ID = kSmallestControlID;
  if (name.GetLength() == 0) name.LoadResourceString(kStringList, kDefaultNameEntry, kStringListFlag);
  if (UUID.GetLength() == 0) UUID = PNFC::Tools::CUUID().ToString();
}

TXString CControlData::FormatAlignments() const {
  TXString text;
  TXString entry;
  for (const SAlignmentEntry& alignment : alignments) {
    entry.Format("%s|%d|%d;", alignment.group.GetText(), static_cast<int32_t>(alignment.edge),
                 static_cast<int32_t>(alignment.mode));
    text.Append(entry.GetText());
  }
  return text;
}

void CControlData::ParseAlignments(const TXString& text) {
  std::vector<TXString> pieces;
  PNFC::Tools::SplitText(text, pieces, ";", 1);
  std::vector<TXString> fields;
  for (const TXString& piece : pieces) {
    PNFC::Tools::SplitText(piece, fields, "|", 1);
    if (fields.size() != 3) continue;
    alignments.push_back(SAlignmentEntry{fields[0], static_cast<EAlignEdge>(fields[1].ToInteger()),
                                         static_cast<EAlignMode>(fields[2].ToInteger())});
  }
}

PNPoint2D CControlData::GetRightAnchor() const { return PNPoint2D(drawWidth, drawHeight / -2); }

ERealEditType CControlData::ParseRealEditType(const TXString& text) { return ParseRealEditTypeName(text); }

TXString CControlData::RealEditTypeToString(ERealEditType value) { return RealEditTypeName(value); }

void CControlData::LoadFromObject(HostObjectHandle handle) {
  PNParametricObj object(handle);

  locked = object.GetParameterBool(kParamLocked);
  UUID = object.GetParameterString(kParamUUID);
  typeName = object.GetParameterString(kParamType);
  ID = static_cast<uint32_t>(object.GetParameterLong(kParamCtrlID));
  name = object.GetParameterString(kParamCtrlName);
  label = object.GetParameterString(kParamLabel);
  value = object.GetParameterString(kParamValue);
  checkValue = object.GetParameterBool(kParamBValue);
  helpText = object.GetParameterString(kParamHelpText);
  horzOffset = object.GetParameterString(kParamHorzOffset);
  vertOffset = object.GetParameterString(kParamVertOffset);
  visible = object.GetParameterBool(kParamVisible);
  enabled = object.GetParameterBool(kParamEnabled);
  bindLeft = ParseBindKind(object.GetParameterString(kParamBindLeft));
  bindRight = ParseBindKind(object.GetParameterString(kParamBindRight));
  bindTop = ParseBindKind(object.GetParameterString(kParamBindTop));
  bindBottom = ParseBindKind(object.GetParameterString(kParamBindBottom));
  width = object.GetParameterString(kParamCtrlWidth);
  height = object.GetParameterString(kParamCtrlHeight);
  linesCount = object.GetParameterString(kParamCtrlLinesCnt);
  rightUUID = object.GetParameterString(kParamRightUUID);
  bottomUUID = object.GetParameterString(kParamBottomUUID);
  realEditType = ParseRealEditType(object.GetParameterString(kParamRealEditType));
  multiSelect = object.GetParameterBool(kParamMultiSelect);
  sizeToText = object.GetParameterBool(kParamSizeToText);
  drawWidth = TruncateToInt32(object.GetParameterReal(kParamDrawWidth));
  drawHeight = TruncateToInt32(object.GetParameterReal(kParamDrawHeight));
  margin = object.GetParameterString(kParamMargin);
  renderMode = ParseRenderMode(object.GetParameterString(kParamRenderMode));
  viewMode = ParseViewMode(object.GetParameterString(kParamViewMode));
  hasFrame = object.GetParameterBool(kParamHasFrame);
  isLeftCtrl = object.GetParameterBool(kParamIsLeftCtrl);

  ParseAlignments(object.GetParameterString(kParamArrAlignments));
  const TXString firstGroup = object.GetParameterString(kParamAlignGroup);
  if (MeansNoAlignment(firstGroup)) {
    alignments.clear();
  } else {
    const SAlignmentEntry first{firstGroup, ParseAlignEdge(object.GetParameterString(kParamAlignEdge)),
                                ParseAlignMode(object.GetParameterString(kParamAlignMode))};
    if (alignments.empty())
      alignments.push_back(first);
    else
      alignments.front() = first;
  }

  // Controls lie unrotated on whole units, so the dialog grid and the drawing agree.
  PNTransformMatrix placement;
  object.GetEntityMatrix(placement);
  const PNPoint3D offset = placement.GetOffset();
  location = PNPoint2D(std::trunc(offset.x), std::trunc(offset.y));
  object.SetEntityMatrix(PNTransformMatrix(PNPoint3D(location.x, location.y, 0.0)));

  rightLinkEnd = ReadPoint(object, kParamRightLinkX, kParamRightLinkY);
  bottomLinkEnd = ReadPoint(object, kParamBottomLinkX, kParamBottomLinkY);
  groupSize = ReadPoint(object, kParamGroupWidth, kParamGroupHeight);
  prevRightLinkEnd = ReadPoint(object, kParamPrevRightLinkX, kParamPrevRightLinkY);
  prevBottomLinkEnd = ReadPoint(object, kParamPrevBottomLinkX, kParamPrevBottomLinkY);

  loaded_ = *this;

  // A control is never its own neighbour.
  if (rightUUID.CompareNoCase(UUID.GetText()) == 0) rightUUID = "";
  if (bottomUUID.CompareNoCase(UUID.GetText()) == 0) bottomUUID = "";
}

}  // namespace Formwright
