#pragma once
// Small text helpers: character classes, hexadecimal bytes and splitting a text at
// delimiter characters. All work on single bytes.

#include <cstdint>
#include <vector>

#include "PNFC/Strings/TXString.h"

namespace PNFC::Tools {

// Two upper-case hexadecimal digits, high nibble first.
TXString ByteToHex(uint8_t byte);

// Tab, line feed, carriage return and blank; no other character.
bool IsWhitespaceChar(char c);
// The ASCII digits 0 to 9.
bool IsDigitChar(char c);
// ASCII letters, digits and the underscore.
bool IsIdentifierChar(char c);

// Whether the text begins with a digit, after at most one leading "-", "+" or ".".
bool StartsWithNumber(const TXString& text);

// Cuts text at every byte equal to one of the delimiterCount delimiters. Each
// delimiter ends a token, also an empty one; what follows the last delimiter is a
// token only when it is not empty. out is emptied first.
void SplitText(const TXString& text, std::vector<TXString>& out, const char* delimiters, uint32_t delimiterCount);

}  // namespace PNFC::Tools
