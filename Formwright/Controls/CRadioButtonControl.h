/*
 * Declares the radio button's behaviour; it overrides no Normalize, so the label stays as the base
 * leaves it, and it owns its settings.
 */
#pragma once
// A radio button.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CRadioButtonControl : public CCommonControl {
 public:
  explicit CRadioButtonControl(CFWControl* owner);
  ~CRadioButtonControl() override;

  CControlData* GetControlData() override { return &data_; }
  void SetParameterVisibility(CFWControl& object) override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  CControlData data_;
};

}  // namespace Formwright
