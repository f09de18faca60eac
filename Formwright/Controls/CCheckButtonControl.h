#pragma once
// A check box, with two or three states.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CCheckButtonControl : public CCommonControl {
 public:
  explicit CCheckButtonControl(CFWControl* owner);
  ~CCheckButtonControl() override;

  CControlData* GetControlData() override { return &data_; }
  void SetParameterVisibility(CFWControl& object) override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  CControlData data_;
};

}  // namespace Formwright
