#pragma once
// What may stand where a script needs a number (a size, an offset, a value, an
// alignment group): an arithmetic expression that the script reads as one value and
// that cannot change the statement around it.
//
//   text       := blanks expression blanks | "$" dollared blanks
//   dollared   := sign blanks term rest | number rest | name rest
//   expression := [ sign blanks ] term rest
//   rest       := { blanks operator blanks term }
//   term       := number | name | "(" blanks expression blanks ")"
//   sign       := "+" | "-"          operator := "+" | "-" | "*" | "/"
//
// with "*" and "/" binding before "+" and "-"; blanks are spaces and tabs, as many as
// the user likes, none included. A number is digits with at most one decimal point (a
// digit on one side of it at least) and an optional exponent: 12, 0.5, .5, 2., 1e3,
// 2.5E-2. A name is a word of PlanoScript that is no keyword (PlanoScriptReader.h). The
// layout writes a value's name with a "$" before it ($width); a "$" is taken only where
// it begins the text, right before a sign, a number or a name: "$width + 2*15", "$-3",
// "$.5", but not "$ w", "$(30)" or " $w". What the script receives of the "$" is the
// number positions' rule (NumberPositions.h).
//
// Nothing else passes: no statement, call, comment, quote, separator, line break or
// marker of the embedded layout, no sign after an operator ("2*-3"), and no
// parenthesis left open or closed twice.

#include <optional>

#include "PNFC/Strings/TXString.h"

namespace CodeWriting {

// What a text is, read as the script reads it: whether it is a number expression, and
// then its value, when the reader can work it out. It can when the expression holds
// numbers only and no division by 0, and each number and every step of the sum is a
// finite double; "/" divides as the script's real division does. A name's value is
// the user's code's, so an expression holding one has none here.
struct SNumberReading {
  bool isExpression = false;
  std::optional<double> value;
};

SNumberReading ReadNumberExpression(const TXString& text);
bool IsNumberExpression(const TXString& text);

}  // namespace CodeWriting
