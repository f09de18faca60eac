#include "Source/CodeWriting/PlanoScriptValue.h"

#include <cstdint>
#include <vector>

#include "PNFC/Strings/CodePage.h"
#include "Source/CodeWriting/CExportRefused.h"

namespace CodeWriting {

namespace {

// Where the reader stands: in the value's code, inside a literal, inside a comment.
enum class EPlace { kCode, kLiteral, kComment };

const char* FaultWords(EValueFault fault) {
  switch (fault) {
    case EValueFault::kSemicolon:
      return "holds a \";\", which would end the statement";
    case EValueFault::kLineBreak:
      return "holds a line break";
    case EValueFault::kOtherComment:
      return "holds \"//\", \"(*\" or \"*)\", which may open or close a comment";
    case EValueFault::kUnopenedCloser:
      return "closes a bracket or a comment it does not open";
    case EValueFault::kOpenLiteral:
      return "opens a quote it does not close";
    case EValueFault::kOpenComment:
      return "opens a comment it does not close";
    case EValueFault::kOpenBracket:
      return "opens a bracket it does not close";
    case EValueFault::kNone:
      break;
  }
  return "is not one expression";
}

}  // namespace

EValueFault FindValueFault(const TXString& value) {
  const char* text = value.GetText();
  const int32_t length = value.GetLength();
  PNFC::Strings::ByteKindWalker walker;
  EPlace place = EPlace::kCode;
  std::vector<char> closers;  // the closing brackets awaited, the innermost last
  for (int32_t i = 0; i < length; ++i) {
    if (walker.Next(static_cast<unsigned char>(text[i])) != PNFC::Strings::ByteKind::kSingle) continue;
    const char c = text[i];
    // A character after a single-byte one that equals an ASCII symbol is that symbol:
    // no code page leads a double-byte character with an ASCII byte.
    const char next = i + 1 < length ? text[i + 1] : '\0';
    if (c == '\r' || c == '\n') return EValueFault::kLineBreak;
    if (place == EPlace::kLiteral) {
      // A doubled quote closes the literal and opens it again at once.
      if (c == '\'') place = EPlace::kCode;
      continue;
    }
    if (place == EPlace::kComment) {
      if (c == '}') place = EPlace::kCode;
      continue;
    }
    if (c == ';') return EValueFault::kSemicolon;
    if ((c == '/' && next == '/') || (c == '(' && next == '*') || (c == '*' && next == ')'))
      return EValueFault::kOtherComment;
    switch (c) {
      case '\'':
        place = EPlace::kLiteral;
        break;
      case '{':
        place = EPlace::kComment;
        break;
      case '(':
        closers.push_back(')');
        break;
      case '[':
        closers.push_back(']');
        break;
      case ')':
      case ']':
      case '}':
        if (closers.empty() || closers.back() != c) return EValueFault::kUnopenedCloser;
        closers.pop_back();
        break;
      default:
        break;
    }
  }
  if (place == EPlace::kLiteral) return EValueFault::kOpenLiteral;
  if (place == EPlace::kComment) return EValueFault::kOpenComment;
  return closers.empty() ? EValueFault::kNone : EValueFault::kOpenBracket;
}

TXString PLSVariableValue(const TXString& variableName, const char* which, const TXString& value) {
  const EValueFault fault = FindValueFault(value);
  if (fault != EValueFault::kNone)
    throw CExportRefused::VariableValueUnusable(variableName, which, value, FaultWords(fault));
  return value;
}

}  // namespace CodeWriting
