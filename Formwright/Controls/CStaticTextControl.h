/*
 * Declares the static text's behaviour; it owns its settings, and since Normalize is not
 * overridden, the label its preview draws survives loading.
 */
#pragma once
// A static text, left-aligned or centred.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CStaticTextControl : public CCommonControl {
 public:
  explicit CStaticTextControl(CFWControl* owner);
  ~CStaticTextControl() override;

  CControlData* GetControlData() override { return &data_; }
  void SetParameterVisibility(CFWControl& object) override;
  SControlEditFlags GetEditFlags() const override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  CControlData data_;
};

}  // namespace Formwright
