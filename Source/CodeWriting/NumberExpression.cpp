#include "Source/CodeWriting/NumberExpression.h"

#include <cstdint>

#include "Source/CodeWriting/PlanoScriptReader.h"

namespace CodeWriting {

namespace {

// Reads the expression's parts one after the other; a part it cannot read ends it.
class CExpressionReader {
 public:
  explicit CExpressionReader(const TXString& text) : reader_(text) {}

  bool Read() {
    // A "$" only first, right before a name, a number or a sign.
    if (reader_.Take('$') &&
        !(reader_.NextBeginsWord() || reader_.NextIsDigit() || reader_.NextIs('.') || NextIsSign()))
      return false;
    int32_t depth = 0;
    bool signAllowed = true;  // at the beginning of an expression, or just inside "("
    for (;;) {
      // An operand: a sign first where it may stand, then a number, a name or "(".
      reader_.SkipBlanks();
      if (signAllowed && TakeSign()) reader_.SkipBlanks();
      if (reader_.Take('(')) {
        ++depth;
        signAllowed = true;
        continue;
      }
      if (reader_.AtEnd()) return false;
      const bool operand = reader_.NextBeginsWord() ? ReadName() : ReadNumber();
      if (!operand) return false;
      // Then what closes parentheses, and an operator or the end.
      reader_.SkipBlanks();
      while (reader_.NextIs(')')) {
        if (--depth < 0) return false;
        reader_.Take(')');
        reader_.SkipBlanks();
      }
      if (reader_.AtEnd()) return depth == 0;
      if (!TakeSign() && !reader_.Take('*') && !reader_.Take('/')) return false;
      signAllowed = false;
    }
  }

 private:
  bool NextIsSign() const { return reader_.NextIs('+') || reader_.NextIs('-'); }
  bool TakeSign() { return reader_.Take('+') || reader_.Take('-'); }

  // Digits with at most one decimal point, a digit on one side of it at least, and an
  // optional exponent; nothing of a number or a name may follow directly.
  bool ReadNumber() {
    int32_t digits = reader_.Digits();
    if (reader_.Take('.')) digits += reader_.Digits();
    if (digits == 0) return false;
    if (reader_.Take('e') || reader_.Take('E')) {
      TakeSign();
      if (reader_.Digits() == 0) return false;
    }
    return !reader_.NextContinuesWordOrNumber();
  }

  bool ReadName() {
    const std::string_view name = reader_.Word();
    return !reader_.NextContinuesWordOrNumber() && IsPlanoScriptName(name);
  }

  CPlanoScriptReader reader_;
};

}  // namespace

bool IsNumberExpression(const TXString& text) { return CExpressionReader(text).Read(); }

}  // namespace CodeWriting
