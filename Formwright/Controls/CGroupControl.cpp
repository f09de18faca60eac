#include "Formwright/Controls/CGroupControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/VisitMatchingType.h"

namespace Formwright {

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

SControlEditFlags CGroupControl::GetEditFlags() const {
  // A pull-down menu has its items edited, a swap control the pane it shows first.
  const bool hasEditor =
      IsControlType(data_, ControlType::kPullDownMenuGroup) || IsControlType(data_, ControlType::kSwapControl);
  return {.enableControlSettings = true, .hasPresentationEditor = hasEditor};
}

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

void CGroupControl::Draw() {}

}  // namespace Formwright
