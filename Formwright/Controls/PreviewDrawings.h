#pragma once
// The preview drawings that several control classes share. Each draws the control into
// the object being regenerated, writes the drawn size into the control's settings and
// finishes with the ID label's order and the owner's links.

#include "PNFC/Strings/TXString.h"

namespace Formwright {

class CCommonControl;

// The text alone, framed without fill; the drawn size is the text's.
void DrawTextPreview(CCommonControl& control, const TXString& text);

// How a box with a text is sized from its text (w by h) and how it looks.
struct SBoxLook {
  double widthFactor = 1;   // W = int(w * widthFactor)
  double heightFactor = 1;  // H = int(h * heightFactor)
  bool square = false;      // H = W instead
  bool framed = false;      // framed box and filled framed text, else plain box and plain text
};
// Exactly as large as the text (popups, sliders).
inline constexpr SBoxLook kTextSizedLook{};
// Twice as wide and five times as tall as the text (lists, trees and other large panes).
inline constexpr SBoxLook kListLook{2, 5, false, false};
void DrawBoxPreview(CCommonControl& control, const TXString& text, const SBoxLook& look);

enum class EMark { kCheckBox, kRadioButton };
// The mark at the left, one text height square, and the label one and a half text
// heights to its right.
void DrawMarkPreview(CCommonControl& control, EMark mark);

// A rectangle with cut corners around the label.
void DrawButtonPreview(CCommonControl& control);

}  // namespace Formwright
