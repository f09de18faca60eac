#include "Source/CodeWriting/NumberExpression.h"

#include <cstdint>

#include "Source/CodeWriting/ReservedNames.h"

namespace CodeWriting {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// Reads the expression's parts one after the other; a part it cannot read ends it.
class CExpressionReader {
 public:
  explicit CExpressionReader(const TXString& text) : end_(text.GetText() + text.GetLength()), at_(text.GetText()) {}

  bool Read() {
    // A "$" only where the writers strip it: first, before a name or a number.
    if (at_ < end_ && *at_ == '$') {
      ++at_;
      if (at_ == end_ || !(IsLetter(*at_) || IsDigit(*at_) || *at_ == '.' || IsSign(*at_))) return false;
    }
    int32_t depth = 0;
    bool signAllowed = true;  // at the beginning of an expression, or just inside "("
    for (;;) {
      // An operand: a sign first where it may stand, then a number, a name or "(".
      SkipBlanks();
      if (signAllowed && at_ < end_ && IsSign(*at_)) {
        ++at_;
        SkipBlanks();
      }
      if (at_ < end_ && *at_ == '(') {
        ++at_;
        ++depth;
        signAllowed = true;
        continue;
      }
      if (at_ == end_) return false;
      const bool operand = IsLetter(*at_) ? ReadName() : ReadNumber();
      if (!operand) return false;
      // Then what closes parentheses, and an operator or the end.
      SkipBlanks();
      while (at_ < end_ && *at_ == ')') {
        if (--depth < 0) return false;
        ++at_;
        SkipBlanks();
      }
      if (at_ == end_) return depth == 0;
      if (!IsSign(*at_) && *at_ != '*' && *at_ != '/') return false;
      ++at_;
      signAllowed = false;
    }
  }

 private:
  void SkipBlanks() {
    while (at_ < end_ && IsBlank(*at_)) ++at_;
  }

  int32_t SkipDigits() {
    int32_t count = 0;
    for (; at_ < end_ && IsDigit(*at_); ++at_) ++count;
    return count;
  }

  // Nothing of a number or a name may follow either directly: "12px", "1.2.3", "1e".
  bool EndsWord() const { return at_ == end_ || !(IsLetter(*at_) || IsDigit(*at_) || *at_ == '.'); }

  bool ReadNumber() {
    int32_t digits = SkipDigits();
    if (at_ < end_ && *at_ == '.') {
      ++at_;
      digits += SkipDigits();
    }
    if (digits == 0) return false;
    if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
      ++at_;
      if (at_ < end_ && IsSign(*at_)) ++at_;
      if (SkipDigits() == 0) return false;
    }
    return EndsWord();
  }

  bool ReadName() {
    const char* start = at_;
    while (at_ < end_ && (IsLetter(*at_) || IsDigit(*at_))) ++at_;
    return EndsWord() && !IsPlanoScriptKeyword(TXString(start, static_cast<int32_t>(at_ - start)));
  }

  const char* end_;
  const char* at_;
};

}  // namespace

bool IsNumberExpression(const TXString& text) { return CExpressionReader(text).Read(); }

}  // namespace CodeWriting
