#include "Formwright/Controls/CGroupControl.h"

#include <cmath>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/PreviewShapes.h"
#include "Formwright/Controls/VisitMatchingType.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/Scalars.h"
#include "PNFC/Objects/PNObjectAttr.h"

namespace Formwright {

using PNFC::Math::TruncateToInt32;

namespace {

// The containers that carry no caption.
bool HasNoCaption(const SControlData& data) {
  return IsControlType(data, ControlType::kTabControl) || IsControlType(data, ControlType::kSwapControl) ||
         IsControlType(data, ControlType::kSwapPane);
}

}  // namespace

CGroupControl::CGroupControl(CFWControl* owner) : CCommonControl(owner) {}

CGroupControl::~CGroupControl() = default;

void CGroupControl::Normalize() {
  CCommonControl::Normalize();
  if (HasNoCaption(data_)) data_.label = "";
}

void CGroupControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  if (IsControlType(data_, ControlType::kCheckGroup) || IsControlType(data_, ControlType::kRadioGroup)) {
    object.SetParameterVisible(kParamBValue, true);
  } else if (IsControlType(data_, ControlType::kPullDownMenuGroup)) {
    object.SetParameterVisible(kParamBValue, true);
    object.SetParameterVisible(kParamCtrlWidth, true);
  } else if (HasNoCaption(data_)) {
    object.SetParameterVisible(kParamLabel, false);
  }
  object.SetParameterVisible(kParamHasFrame, true);
  // Set for containers only; the base clears it for every other control.
  object.SetParameterFlag(kParamType, true);
}

SControlEditFlags CGroupControl::GetEditFlags() const { return {.enableControlSettings = true}; }

bool CGroupControl::IsGroup() const { return true; }

void CGroupControl::Accept(IControlVisitor* visitor) {
  static const SVisitOfType kVisits[] = {
      {ControlType::kStaticTextGroup, &IControlVisitor::VisitStaticTextGroup},
      {ControlType::kCheckGroup, &IControlVisitor::VisitCheckGroup},
      {ControlType::kRadioGroup, &IControlVisitor::VisitRadioGroup},
      {ControlType::kPullDownMenuGroup, &IControlVisitor::VisitPullDownMenuGroup},
      {ControlType::kTabControl, &IControlVisitor::VisitTabControl},
      {ControlType::kTabPane, &IControlVisitor::VisitTabPane},
      {ControlType::kSwapControl, &IControlVisitor::VisitSwapControl},
      {ControlType::kSwapPane, &IControlVisitor::VisitSwapPane},
  };
  VisitMatchingType(visitor, data_, kVisits);
}

// The frame holds the group size plus half a text height on each axis, and at least
// the type name. The group size is written back without that half height, so a second
// draw with an unchanged size gives the same rectangle.
void CGroupControl::Draw() {
  DrawControlID();
  const HostObjectHandle measuring = CreatePreviewText(data_.typeName);
  const STextExtent name = MeasureText(measuring);
  HostDeleteObject(gHostCallback, measuring, 1);

  const double halfHeight = name.height * 0.5;
  int32_t width = TruncateToInt32(data_.groupSize.x + halfHeight);
  if (width < name.width) width = TruncateToInt32(name.width);
  int32_t height = TruncateToInt32(halfHeight + std::fabs(data_.groupSize.y));
  if (height < name.height) height = TruncateToInt32(name.height);
  StoreDrawnSize(data_, width, height);

  const HostObjectHandle frame = NewRectanglePolygon(width, height);
  SetDrawAttributes(frame, false);
  if (data_.hasFrame) {
    const HostObjectHandle caption = CreatePreviewText(data_.typeName);
    SetFramedAttributes(*this, caption, true);
    FinishPreview(*this, caption);
  } else {
    // An unframed group shows as a red outline with no text, so no label order either.
    PNFC::PNObjects::PNObjectAttr attributes(frame);
    attributes.SetPenSolid();
    attributes.SetFillNone();
    attributes.SetPenColor(PaletteColor(255, 0, 0));
    if (GetOwner() != nullptr) GetOwner()->UpdateLinks();
  }
  data_.groupSize.Set(width - halfHeight, halfHeight - height);
}

}  // namespace Formwright
