#pragma once
// A layout variable's value in the scripts' assignment "name := value;". A value is the
// user's code and is written as typed, but it must be one expression: nothing in it may
// end the statement or swallow what follows. Read as PlanoScript reads it, a value is
// refused when it holds
//   - a line break, anywhere (a statement of the scripts is one line);
//   - outside its literals ('...', a quote doubled inside) and its comments ({...}):
//     a ";", which ends the statement; "//", "(*" or "*)", which may open or close a
//     comment of another form; a "}" that closes no comment; a ")" or "]" that closes
//     no bracket, or not the one opened last;
//   - a literal, a comment or a bracket it opens and does not close.
// So "2 * kWidth", 'it''s', '{;}' and GetStr(3) {the title} pass, and "1; END", "{",
// "'a", "(1" and "1 // one" do not. A byte of a double-byte character is never taken
// for a quote, brace or bracket.

#include "PNFC/Strings/TXString.h"

namespace CodeWriting {

enum class EValueFault {
  kNone,
  kSemicolon,
  kLineBreak,
  kOtherComment,  // "//", "(*" or "*)"
  kUnopenedCloser,
  kOpenLiteral,
  kOpenComment,
  kOpenBracket,
};

// The first fault of the value, read from left to right; kNone for one expression.
EValueFault FindValueFault(const TXString& value);

// The value as typed, for the variable named variableName; which says which of its
// values it is ("Mac value", "Windows value"). Throws CExportRefused naming both when
// the value has a fault.
TXString PLSVariableValue(const TXString& variableName, const char* which, const TXString& value);

}  // namespace CodeWriting
