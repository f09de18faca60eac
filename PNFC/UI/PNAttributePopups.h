#pragma once
// Pop-ups of drawing attributes: colours, patterns, line styles and weights. Their
// values pass through as Planora gives them; colours go by Planora's palette, so a
// colour read back is the palette's nearest colour.

#include "PNFC/Objects/CRGBColor.h"
#include "PNFC/UI/PNControl.h"

namespace PNFC::PNUI {

class PNColorPopupCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog);
  Tools::CRGBColor GetColor();
  void SetColor(const Tools::CRGBColor& color);
};

// A colour pop-up read and written by Planora's colour index.
class PNColorPopupCustomCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog);
  short GetColorIndex();
  void SetColorIndex(short colorIndex);
};

class PNPatternPopupCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog);
  void GetPattern(short& index, Tools::CRGBColor& foreground, Tools::CRGBColor& background);
  void SetPattern(short index, const Tools::CRGBColor& foreground, const Tools::CRGBColor& background);
};

class PNLineAttributePopupCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog);
  void GetLineAttributes(short& style, short& weight);
  void SetLineAttributes(short style, short weight);
};

class PNLineStylePopupCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog);
  short GetLineStyle();
  void SetLineStyle(short style);
};

class PNLineWeightPopupCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog);
  short GetLineWeight();
  void SetLineWeight(short weight);
};

}  // namespace PNFC::PNUI
