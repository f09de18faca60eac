#pragma once
// An edit box for an integer, a real number or a text. Its label parameter is
// not shown; a text box keeps its default text as its label.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CEditControl : public CCommonControl {
 public:
  explicit CEditControl(CFWControl* owner);
  ~CEditControl() override;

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
