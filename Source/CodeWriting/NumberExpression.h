#pragma once
// What may stand where a script needs a number (a size, an offset, a value, an
// alignment group): an arithmetic expression that the script reads as one value and
// that cannot change the statement around it, written as typed.
//
//   text       := [ "$" ] blanks expression blanks
//   expression := [ "+" | "-" ] term { ( "+" | "-" ) term }
//   term       := factor { ( "*" | "/" ) factor }
//   factor     := number | name | "(" expression ")"
//
// Blanks (spaces and tabs) may stand between any two parts. A number is digits with at
// most one decimal point (a digit on one side of it at least) and an optional
// exponent: 12, 0.5, .5, 2., 1e3, 2.5E-2. A name is an identifier that is no keyword of
// PlanoScript. The layout writes a value's name with a "$" before it ($width); the
// writers strip a "$" that begins the text, and only that one, so a "$" is taken only
// there, right before a name or a number: "$width + 2*15", "$-3".
//
// Nothing else passes: no statement, call, comment, quote, separator, line break or
// marker of the embedded layout, and no parenthesis left open or closed twice.

#include "PNFC/Strings/TXString.h"

namespace CodeWriting {

bool IsNumberExpression(const TXString& text);

}  // namespace CodeWriting
