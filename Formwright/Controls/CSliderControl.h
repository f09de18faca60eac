#pragma once
// A slider, plain or with a colour gradient.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CSliderControl : public CCommonControl {
 public:
  explicit CSliderControl(CFWControl* owner);
  ~CSliderControl() override;

  CControlData* GetControlData() override { return &data_; }
  void Normalize() override;
  void SetParameterVisibility(CFWControl& object) override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  CControlData data_;
};

}  // namespace Formwright
