/*
 * Declares the tree's behaviour, which stores its settings in its own data_ member and hands out
 * that member's address through GetControlData, so callers reach them in place.
 */
#pragma once
// A tree of items.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CTreeControl : public CCommonControl {
 public:
  explicit CTreeControl(CFWControl* owner);
  ~CTreeControl() override;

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
