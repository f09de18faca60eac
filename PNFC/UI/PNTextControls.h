#pragma once
// The items that show or take text and numbers: static text, text, integer and real edit boxes.

#include <cstdint>

#include "PNFC/UI/PNControl.h"

namespace PNFC::PNUI {

class PNStaticTextCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  // A width of -1 lets the text decide.
  virtual bool CreateControl(PNDialog* dialog, const TXString& text, short width);
};

class PNEditTextCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog, const TXString& text, short width, short height);

  // At most 255 characters each way.
  void GetText(TXString& out);
  void SetText(const TXString& text);
  // Texts of any length, through a memory handle; when Planora hands no block, the
  // short way (at most 255 characters) rather than an empty text.
  void GetLongText(TXString& out);
  void SetLongText(const TXString& text);
};

class PNEditIntegerCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog, long value, short width);
  // 0 when Planora does not answer (the box does not hold an integer).
  long GetValue();
  // False, and the value left as it was, when the box does not hold an integer that
  // fits 32 bits.
  bool ReadValue(long& value);
  void SetValue(long value);
};

class PNEditRealCtrl : public PNControl {
 public:
  // Planora's codes for how a real number is shown and entered.
  enum EEditControlType : int32_t {
    kEditControlReal = 1,
    kEditControlAngle = 2,
    kEditControlDimension = 3,
    kEditControlCoordinateX = 4,
    kEditControlCoordinateY = 5,
  };

  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog, double value, short width, EEditControlType editType);
  // 0.0 when Planora does not answer.
  double GetValue(EEditControlType editType);
  void SetValue(double value, EEditControlType editType);
};

}  // namespace PNFC::PNUI
