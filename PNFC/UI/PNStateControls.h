#pragma once
// The items with an on/off state: check and radio buttons and the two group boxes
// that carry one. GetState answers 0 or 1, false when Planora does not answer.

#include "PNFC/UI/PNControl.h"

namespace PNFC::PNUI {

class PNCheckButtonCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog, const TXString& text);
  bool GetState();
  void SetState(bool state);
};

class PNRadioButtonCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog, const TXString& text);
  bool GetState();
  void SetState(bool state);
};

class PNCheckGroupBoxCtrl : public PNControlsContainer {
 public:
  using PNControlsContainer::PNControlsContainer;
  virtual bool CreateControl(PNDialog* dialog, const TXString& text, bool hasFrame);
  bool GetState();
  void SetState(bool state);
};

class PNRadioGroupBoxCtrl : public PNControlsContainer {
 public:
  using PNControlsContainer::PNControlsContainer;
  virtual bool CreateControl(PNDialog* dialog, const TXString& text, bool hasFrame);
  bool GetState();
  void SetState(bool state);
};

}  // namespace PNFC::PNUI
