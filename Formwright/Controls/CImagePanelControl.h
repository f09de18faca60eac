#pragma once
// An image: a standard icon, an image panel or an image given by its path.

#include "Formwright/Controls/CCommonControl.h"

namespace Formwright {

class CImagePanelControl : public CCommonControl {
 public:
  explicit CImagePanelControl(CFWControl* owner);
  ~CImagePanelControl() override;

  CControlData* GetControlData() override { return &data_; }
  void Normalize() override;
  void SetParameterVisibility(CFWControl& object) override;
  void Accept(IControlVisitor* visitor) override;
  void Draw() override;

 private:
  CControlData data_;
};

}  // namespace Formwright
