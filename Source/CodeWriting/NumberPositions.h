#pragma once
// The settings of a control that the scripts write where they need a number, and the one
// rule that holds for each of them. The text must be a number expression
// (NumberExpression.h), or the export is refused naming the control and the setting.
// The script receives it as typed, blanks included, without the "$" a layout writes
// before the name of a value ($width): every position strips that "$" but an integer
// edit box's value and a slider's value, which have always kept it.

#include "PNFC/Strings/TXString.h"

namespace Formwright {
class CControlData;
}

namespace CodeWriting {

enum class ENumberPosition {
  kWidth,
  kHeight,
  kLinesCount,
  kMargin,
  kIntegerValue,  // an integer edit box's
  kRealValue,     // a real edit box's
  kSliderValue,
  kHorizontalOffset,
  kVerticalOffset,
  kAlignmentGroup,
};

// The position in words, for an alert: "width", "number of lines", "value", ...
const char* NumberPositionWords(ENumberPosition position);

// The text as the script receives it at the position, for the control the text is of;
// throws CExportRefused when it is no number expression.
TXString NumberText(const Formwright::CControlData& data, ENumberPosition position, const TXString& text);

}  // namespace CodeWriting
