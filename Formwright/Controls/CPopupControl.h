#pragma once
// One of the eleven popup menus; each has its items edited in an editor of its own.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CPopupControl : public CCommonControl {
 public:
  explicit CPopupControl(CFWControl* owner);
  ~CPopupControl() override;

  CControlData* GetControlData() override { return &data_; }
  void Normalize() override;
  void SetParameterVisibility(CFWControl& object) override;
  SControlEditFlags GetEditFlags() const override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  CControlData data_;
};

}  // namespace Formwright
