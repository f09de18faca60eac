#pragma once
// A display of a symbol, rendered in a chosen mode and view.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CSymbolDisplayControl : public CCommonControl {
 public:
  explicit CSymbolDisplayControl(CFWControl* owner);
  ~CSymbolDisplayControl() override;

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
