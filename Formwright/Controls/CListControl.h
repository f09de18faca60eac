#pragma once
// A list box or a list browser; both have their items or columns edited in an
// editor of their own.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CListControl : public CCommonControl {
 public:
  explicit CListControl(CFWControl* owner);
  ~CListControl() override;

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
