/*
 * The parametric object of a control, tying Planora's object to the behaviour of its type. Load
 * destroys any earlier behaviour, asks the factory for a new one, reads the behaviour's settings
 * from the object and normalizes them. Save writes the settings back, keeps what could not be
 * stored, refreshes which parameters are shown and writes the layout settings. data_ points into
 * the behaviour's settings or is null, so DestroyControl clears both together.
 */
#include "Formwright/Controls/CFWControl.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CCommonControl.h"
#include "Formwright/Controls/CControlFactory.h"

namespace Formwright {

CFWControl::CFWControl(HostObjectHandle object) : PNParametricObj(object) {}

CFWControl::~CFWControl() { DestroyControl(); }

void CFWControl::DestroyControl() {
  // Cleared first, because it points into the behaviour that is about to be destroyed.
  data_ = nullptr;
  CControlFactory::Destroy(control_);
  control_ = nullptr;
}

bool CFWControl::Load() {
  // A second load starts afresh rather than leaking the first behaviour.
  DestroyControl();
  if (CControlFactory* factory = CControlFactory::Instance()) control_ = factory->Create(this);
  // A type that no class serves still loads, leaving an object with no behaviour and no settings.
  if (control_ == nullptr) return true;
  data_ = control_->GetControlData();
  if (data_ != nullptr) data_->LoadFromObject(handle_);
  Normalize();
  return true;
}

bool CFWControl::Save() {
  unstored_.clear();
  if (data_ != nullptr) unstored_ = data_->SaveToObject(handle_);
  UpdateParameterVisibility();
  // False without a behaviour, and when the layout settings could not be written, even though the
  // control's own settings were already written.
  return control_ != nullptr && control_->SaveLayoutData();
}

void CFWControl::UpdateLinks() {}

void CFWControl::UpdateParameterVisibility() {
  if (control_ != nullptr) control_->SetParameterVisibility(*this);
  // The link end points and the group size are kept by the program, never typed.
  for (int32_t hidden = kParamRightLinkX; hidden <= kParamGroupHeight; ++hidden) SetParameterVisible(hidden, false);
}

void CFWControl::Normalize() {
  if (control_ != nullptr) control_->Normalize();
}

bool CFWControl::IsGroup() const { return control_ != nullptr && control_->IsGroup(); }

void CFWControl::GetBounds(PNFC::Math::PNRectangle2D& bounds) const {
  // Without settings the rectangle passed in is left as it was.
  if (data_ == nullptr) return;
  // The height is passed negative, so the rectangle reaches down from the insertion point by the
  // drawn height.
  bounds.Set(data_->location, data_->drawWidth, -static_cast<double>(data_->drawHeight));
}

void CFWControl::Accept(IControlVisitor* visitor) {
  if (control_ != nullptr && visitor != nullptr) control_->Accept(visitor);
}

}  // namespace Formwright
