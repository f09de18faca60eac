#pragma once
// A push button, with text, with an icon, or choosing a colour.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CPushButtonControl : public CCommonControl {
 public:
  explicit CPushButtonControl(CFWControl* owner);
  ~CPushButtonControl() override;

  CControlData* GetControlData() override { return &data_; }
  void Normalize() override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  CControlData data_;
};

}  // namespace Formwright
