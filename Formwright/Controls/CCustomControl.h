/*
 * Declares the custom control's behaviour, which holds its own settings record and replaces the
 * common normalizing, parameter visibility, edit flags, visiting and drawing.
 */
#pragma once
// A control that the dialog's own code draws.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CCustomControl : public CCommonControl {
 public:
  explicit CCustomControl(CFWControl* owner);
  ~CCustomControl() override;

  CControlData* GetControlData() override { return &data_; }
  void Normalize() override;
  void SetParameterVisibility(CFWControl& object) override;
  SControlEditFlags GetEditFlags() const override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  // The settings that GetControlData hands out; they live exactly as long as this behaviour.
  CControlData data_;
};

}  // namespace Formwright
