#pragma once
// Whether a layout variable's type is a type PlanoScript reads, so that the scripts can
// declare the variable with its type as the user typed it. The forms, with the
// language's letter case ignored and blanks (spaces, tabs) free between their parts:
//
//   type   = name
//          | ARRAY [ range { , range } ] OF type
//          | DYNARRAY [ { , } ] OF type
//   range  = bound .. bound
//   bound  = [ + | - ] digits | name
//   name   = a letter or underscore, then letters, digits and underscores; no keyword
//            of PlanoScript, nor DYNARRAY
//
// so INTEGER, ARRAY[1..3] OF INTEGER, array [0..kLast, -2..2] of REAL and
// DYNARRAY[] OF ARRAY[1..2] OF CHAR are types, and ARRAY13OFINTEGER is a name. Nothing
// else is: not a line break, a quote, a brace or a semicolon, which would change the
// script around the declaration.

#include "PNFC/Strings/TXString.h"

namespace CodeWriting {

bool IsPlanoScriptType(const TXString& text);

}  // namespace CodeWriting
