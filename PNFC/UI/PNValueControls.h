#pragma once
// Items made by Planora's generic creation service: colour button, slider, marker pop-up.

#include <cstdint>

#include "PNFC/Objects/CRGBColor.h"
#include "PNFC/UI/PNControl.h"

namespace PNFC::PNUI {

// The value of a marker pop-up, passed to Planora field by field in this order; the
// meanings of the fields after the style are Planora's.
struct SMarkerPopupValue {
  short style = 0;
  uint8_t byteA = 0;
  double realA = 0.0;
  double realB = 0.0;
  uint8_t byteB = 0;
  double realC = 0.0;
};

class PNColorButtonCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog);
  // Black when Planora does not answer.
  Tools::CRGBColor GetColor();
  void SetColor(const Tools::CRGBColor& color);
};

class PNSliderCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog, long value);
  // 0 when Planora does not answer.
  long GetValue();
  void SetValue(long value);
};

class PNMarkerPopupCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog);
  void GetMarker(SMarkerPopupValue& out);
  void SetMarker(const SMarkerPopupValue& value);
};

}  // namespace PNFC::PNUI
