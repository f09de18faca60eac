// A control's settings: initial values, clean-up, the alignment list text, and
// reading them from the control's object.

#include "Formwright/ControlData/CControlData.h"

#include <cmath>
#include <span>
#include <vector>

#include "Formwright/ControlData/ControlParameterFields.h"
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

constexpr int32_t kStringList = 12000;
constexpr int32_t kDefaultNameEntry = 35;
constexpr int32_t kStringListFlag = 2;

bool IsBlankOrLineBreak(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// "0" in any case, or nothing: the control takes part in no alignment.
bool MeansNoAlignment(const TXString& group) { return group.GetLength() == 0 || group.CompareNoCase("0") == 0; }

void ReadFields(const PNParametricObj& object, std::span<const SParameterField> fields, SControlData& into) {
  for (const SParameterField& field : fields) field.read(object, field.parameter, into);
}

// The list text, then the first entry from its own three parameters: they win over the
// list's first entry, and a group meaning none empties the whole list.
void ReadAlignments(const PNParametricObj& object, CControlData& data) {
  data.ParseAlignments(object.GetParameterString(kParamArrAlignments));
  const TXString firstGroup = object.GetParameterString(kParamAlignGroup);
  if (MeansNoAlignment(firstGroup)) {
    data.alignments.clear();
    return;
  }
  const SAlignmentEntry first{firstGroup, ParseAlignEdge(object.GetParameterString(kParamAlignEdge)),
                              ParseAlignMode(object.GetParameterString(kParamAlignMode))};
  if (data.alignments.empty())
    data.alignments.push_back(first);
  else
    data.alignments.front() = first;
}

// Controls lie unrotated on whole units, so the dialog grid and the drawing agree: the
// object is put there, and the place it now has is the answer.
PNPoint2D SnapPlacement(PNParametricObj& object) {
  PNTransformMatrix placement;
  object.GetEntityMatrix(placement);
  const PNPoint3D offset = placement.GetOffset();
  const PNPoint2D location(std::trunc(offset.x), std::trunc(offset.y));
  object.SetEntityMatrix(PNTransformMatrix(PNPoint3D(location.x, location.y, 0.0)));
  return location;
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
  ReadFields(object, IdentityAndTextFields(), *this);
  ReadFields(object, PresentationFields(), *this);
  ReadAlignments(object, *this);
  location = SnapPlacement(object);
  ReadFields(object, GeometryFields(), *this);

  loaded_ = *this;

  // A control is never its own neighbour.
  if (rightUUID.CompareNoCase(UUID.GetText()) == 0) rightUUID = "";
  if (bottomUUID.CompareNoCase(UUID.GetText()) == 0) bottomUUID = "";
}

}  // namespace Formwright
