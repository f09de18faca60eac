#pragma once
// The settings of a control that the scripts write where they need a number, and the one
// rule that holds for each of them. The text must be a number expression
// (NumberExpression.h), or the export is refused naming the control and the setting.
// The script receives it as typed, blanks included, without the "$" a layout writes
// before the name of a value ($width): every position strips that "$" but an integer
// edit box's value and a slider's value, which have always kept it. Where a writer
// chooses by the number (a smallest width, a field of one line or of several), it
// chooses by the expression's value, never by the text's leading digits, and refuses a
// text whose value it cannot work out.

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

// The value of the text at the position, for a writer to choose by; throws
// CExportRefused when the text has none that the export can work out
// (NumberExpression.h): it is no number expression, or it holds a name or a division
// by 0.
double NumberValue(const Formwright::CControlData& data, ENumberPosition position, const TXString& text);

// Whether an edit text box is a field of several lines: its number of lines is above 1.
// Throws as NumberValue.
bool HasSeveralLines(const Formwright::CControlData& data);

}  // namespace CodeWriting
