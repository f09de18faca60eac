/*
 * Maps each number setting to its words for an alert and to whether the script keeps the leading
 * "$". It then checks or evaluates a setting's text through the expression reader. Both checks
 * throw a refusal naming the control and the setting.
 */
#include "Source/CodeWriting/NumberPositions.h"

#include "Formwright/ControlData/CControlData.h"
#include "Source/CNameTools.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/NumberExpression.h"

namespace CodeWriting {

namespace {

struct SNumberPosition {
  const char* words;
  bool keepsDollar;
};

SNumberPosition PositionOf(ENumberPosition position) {
  switch (position) {
    case ENumberPosition::kWidth:
      return {"width", false};
    case ENumberPosition::kHeight:
      return {"height", false};
    case ENumberPosition::kLinesCount:
      return {"number of lines", false};
    case ENumberPosition::kMargin:
      return {"margin", false};
    case ENumberPosition::kIntegerValue:
      // True only here and for the slider's value: these two positions hand the text to the script
      // with its "$" kept.
      return {"value", true};
    case ENumberPosition::kRealValue:
      return {"value", false};
    case ENumberPosition::kSliderValue:
      return {"value", true};
    case ENumberPosition::kHorizontalOffset:
      return {"horizontal offset", false};
    case ENumberPosition::kVerticalOffset:
      return {"vertical offset", false};
    case ENumberPosition::kAlignmentGroup:
      return {"alignment group", false};
  }
  // Reached only for a value that is none of the enumerators, such as a cast integer; the alert
  // then says just "number".
  return {"number", false};
}

}  // namespace

const char* NumberPositionWords(ENumberPosition position) { return PositionOf(position).words; }

TXString NumberText(const Formwright::CControlData& data, ENumberPosition position, const TXString& text) {
  const SNumberPosition at = PositionOf(position);
  if (!IsNumberExpression(text)) throw CExportRefused::NotANumber(data, at.words, text);
  // The strip happens only after the text has passed the expression check. At the integer edit
  // box's and the slider's value positions, the checked text is returned unchanged.
  return at.keepsDollar ? text : Formwright::CNameTools(text).StripDollarPrefix();
}

double NumberValue(const Formwright::CControlData& data, ENumberPosition position, const TXString& text) {
  const SNumberReading reading = ReadNumberExpression(text);
  // The value is empty both when the text is no expression and when it holds a name or a division
  // by 0. Either way the refusal is NumberValueUnknown, never NotANumber.
  if (!reading.value) throw CExportRefused::NumberValueUnknown(data, PositionOf(position).words, text);
  return *reading.value;
}

bool HasSeveralLines(const Formwright::CControlData& data) {
  // "2" and "1+1" both give 2, so the field has several lines; "1" gives one line. "$n" throws,
  // since a name has no value here.
  return NumberValue(data, ENumberPosition::kLinesCount, data.linesCount) > 1;
}

}  // namespace CodeWriting
