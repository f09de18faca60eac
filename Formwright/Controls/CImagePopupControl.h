/*
 * Declares the image popup's behaviour; it keeps its settings in its own data_ member, and
 * GetControlData hands out that member's address.
 */
#pragma once
// A popup of images.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CImagePopupControl : public CCommonControl {
 public:
  explicit CImagePopupControl(CFWControl* owner);
  ~CImagePopupControl() override;

  CControlData* GetControlData() override { return &data_; }
  void Normalize() override;
  void SetParameterVisibility(CFWControl& object) override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  CControlData data_;
};

}  // namespace Formwright
