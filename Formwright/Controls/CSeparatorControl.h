/*
 * Declares the separator's behaviour; with no Normalize of its own, its label stays as the base
 * normalisation leaves it, and it owns its settings.
 */
#pragma once
// A separator line.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CSeparatorControl : public CCommonControl {
 public:
  explicit CSeparatorControl(CFWControl* owner);
  ~CSeparatorControl() override;

  CControlData* GetControlData() override { return &data_; }
  void SetParameterVisibility(CFWControl& object) override;
  SControlEditFlags GetEditFlags() const override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  CControlData data_;
};

}  // namespace Formwright
