#pragma once
// A container: a group box of text, check or radio buttons, a pull-down menu,
// a tab control and its panes, a swap control and its panes.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CGroupControl : public CCommonControl {
 public:
  explicit CGroupControl(CFWControl* owner);
  ~CGroupControl() override;

  CControlData* GetControlData() override { return &data_; }
  void Normalize() override;
  void SetParameterVisibility(CFWControl& object) override;
  SControlEditFlags GetEditFlags() const override;
  bool IsGroup() const override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  CControlData data_;
};

}  // namespace Formwright
