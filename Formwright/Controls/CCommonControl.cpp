#include "Formwright/Controls/CCommonControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"

namespace Formwright {

CCommonControl::CCommonControl(CFWControl* owner) : owner_(owner) {}

CLayoutData& CCommonControl::GetLayoutData() {
  // Read on first use: a control read only for its settings, as every control of an
  // export is, never needs them, and nothing writes them during a control's event.
  if (!layoutDataRead_) {
    layoutDataRead_ = true;
    if (owner_ != nullptr) layoutData_.LoadFromLayer(owner_->GetParentLayer());
  }
  return layoutData_;
}

CCommonControl::~CCommonControl() = default;

void CCommonControl::Normalize() {
  if (CControlData* data = GetControlData()) data->Normalize();
}

void CCommonControl::SetParameterVisibility(CFWControl& object) {
  // Planora is told in this order; each class then shows what its types use.
  for (const int32_t hidden : {kParamValue, kParamCtrlWidth, kParamCtrlHeight, kParamCtrlLinesCnt, kParamRealEditType,
                               kParamMultiSelect, kParamSizeToText, kParamBValue, kParamHasFrame})
    object.SetParameterVisible(hidden, false);
  // Set again by the containers only.
  object.SetParameterFlag(kParamType, false);
  for (const int32_t hidden : {kParamMargin, kParamRenderMode, kParamViewMode})
    object.SetParameterVisible(hidden, false);
}

SControlEditFlags CCommonControl::GetEditFlags() const { return {}; }

bool CCommonControl::IsGroup() const { return false; }

bool CCommonControl::SaveLayoutData() {
  // The layout settings refuse to overwrite a stored block they could not read, so a
  // layer whose settings are unreadable keeps them; the answer is false then.
  if (owner_ == nullptr) return false;
  return GetLayoutData().SaveToLayer(owner_->GetParentLayer());
}

}  // namespace Formwright
