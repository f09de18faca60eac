#include "Source/CodeWriting/NumberExpression.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <vector>

#include "Source/CodeWriting/PlanoScriptReader.h"

namespace CodeWriting {

namespace {

// One level of parentheses being read: the sum of the terms read so far and the term
// being multiplied out, with the sign before it and the operator before its next factor.
struct SLevel {
  double sum = 0;
  double term = 0;
  bool negative = false;
  char product = 0;  // '*' or '/'; 0 before the term's first factor

  double Value() const { return sum + (negative ? -term : term); }
};

// Reads the expression's parts one after the other; a part it cannot read ends it. The
// levels of parentheses are a stack of its own, so that no depth of them can exhaust
// the thread's.
class CExpressionReader {
 public:
  explicit CExpressionReader(const TXString& text) : reader_(text) {}

  SNumberReading Read() {
    SNumberReading reading;
    reading.isExpression = ReadText();
    if (reading.isExpression && known_ && std::isfinite(value_)) reading.value = value_;
    return reading;
  }

 private:
  bool ReadText() {
    // A "$" only first, right before a name, a number or a sign.
    if (reader_.Take('$') &&
        !(reader_.NextBeginsWord() || reader_.NextIsDigit() || reader_.NextIs('.') || NextIsSign()))
      return false;
    std::vector<SLevel> levels(1);
    bool signAllowed = true;  // at the beginning of an expression, or just inside "("
    for (;;) {
      // An operand: a sign first where it may stand, then a number, a name or "(".
      reader_.SkipBlanks();
      if (signAllowed && TakeSign(levels.back().negative)) reader_.SkipBlanks();
      if (reader_.Take('(')) {
        levels.emplace_back();
        signAllowed = true;
        continue;
      }
      if (reader_.AtEnd()) return false;
      double operand = 0;
      if (!(reader_.NextBeginsWord() ? ReadName() : ReadNumber(operand))) return false;
      Multiply(levels.back(), operand);
      // Then what closes parentheses, and an operator or the end.
      reader_.SkipBlanks();
      while (reader_.Take(')')) {
        if (levels.size() == 1) return false;
        const double closed = levels.back().Value();
        levels.pop_back();
        Multiply(levels.back(), closed);
        reader_.SkipBlanks();
      }
      if (reader_.AtEnd()) {
        value_ = levels.front().Value();
        return levels.size() == 1;
      }
      SLevel& level = levels.back();
      bool minus = false;
      if (TakeSign(minus)) {
        level = SLevel{.sum = level.Value(), .negative = minus};
      } else if (reader_.Take('*')) {
        level.product = '*';
      } else if (reader_.Take('/')) {
        level.product = '/';
      } else {
        return false;
      }
      signAllowed = false;
    }
  }

  bool NextIsSign() const { return reader_.NextIs('+') || reader_.NextIs('-'); }

  // Moves past one sign when one stands next, telling whether it is a minus.
  bool TakeSign(bool& minus) {
    minus = reader_.NextIs('-');
    return reader_.Take('-') || reader_.Take('+');
  }

  void Multiply(SLevel& level, double factor) {
    if (level.product == 0)
      level.term = factor;
    else if (level.product == '*')
      level.term *= factor;
    else if (factor != 0)
      level.term /= factor;
    else
      known_ = false;  // a division by 0 has no value
    // Nor has a step beyond a double's range, even where a later one would come back.
    if (!std::isfinite(factor) || !std::isfinite(level.term)) known_ = false;
  }

  // Digits with at most one decimal point, a digit on one side of it at least, and an
  // optional exponent; nothing of a number or a name may follow directly. A number too
  // large or too small for a double has no value here.
  bool ReadNumber(double& value) {
    const std::size_t begin = reader_.Position();
    int32_t digits = reader_.Digits();
    if (reader_.Take('.')) digits += reader_.Digits();
    if (digits == 0) return false;
    if (reader_.Take('e') || reader_.Take('E')) {
      if (!reader_.Take('+')) reader_.Take('-');
      if (reader_.Digits() == 0) return false;
    }
    if (reader_.NextContinuesWordOrNumber()) return false;
    const std::string_view number = reader_.Since(begin);
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) known_ = false;
    return true;
  }

  // A name's value is the user's code's: the reader does not know it.
  bool ReadName() {
    const std::string_view name = reader_.Word();
    known_ = false;
    return !reader_.NextContinuesWordOrNumber() && IsPlanoScriptName(name);
  }

  CPlanoScriptReader reader_;
  bool known_ = true;
  double value_ = 0;
};

}  // namespace

SNumberReading ReadNumberExpression(const TXString& text) { return CExpressionReader(text).Read(); }

bool IsNumberExpression(const TXString& text) { return ReadNumberExpression(text).isExpression; }

}  // namespace CodeWriting
