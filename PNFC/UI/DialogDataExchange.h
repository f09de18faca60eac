#pragma once
// A binding between a member variable of a dialog class and one of its controls.

#include <cstdint>

namespace PNFC::PNUI {

enum EDDXKind : long {
  kDDXStaticText = 0,
  kDDXCheckButton = 1,
  kDDXCheckButtonByte = 2,
  kDDXCheckGroupBox = 3,
  kDDXColorButton = 4,
  kDDXEditInteger = 5,
  kDDXEditReal = 6,
  kDDXEditText = 7,
  kDDXSlider = 8,
  kDDXRadioButton = 9,
  kDDXRadioButtonByte = 10,
  kDDXRadioGroupBox = 11,
  kDDXPulldownMenu = 12,
  kDDXListBox = 13,
  kDDXColorPopup = 14,
  kDDXColorPopupCustom = 15,
  kDDXPatternPopup = 16,
  kDDXLineAttribsPopup = 17,
  kDDXLineStylePopup = 18,
  kDDXLineWeightPopup = 19,
  kDDXMarkerPopup = 20,
  kDDXChooseClassPopup = 21,
};

// The variables a binding points to, by kind:
//  0, 7, 21 TXString; 1, 3, 9, 11 bool; 2, 10 a one-byte Boolean (uint8_t);
//  4, 14 Tools::CRGBColor; 5, 8 long; 6 double; 12, 13, 15, 18, 19 short;
//  16 short index, Tools::CRGBColor foreground, Tools::CRGBColor background;
//  17 short style, short weight; 20 SMarkerPopupValue; 21 also short class index.
// The option is the edit type for kind 6, multi-line (0 or 1) for kind 7, and for
// kind 14 whether black and white follow Planora's preference (0 or 1).
struct SDDXBinding {
  long kind = kDDXStaticText;
  long controlID = 0;
  void* variable = nullptr;
  void* secondVariable = nullptr;
  void* thirdVariable = nullptr;
  long option = 0;
};

}  // namespace PNFC::PNUI
