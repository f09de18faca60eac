// Character classes, hexadecimal bytes and text splitting.

#include "PNFC/Tools/TextUtilities.h"

namespace PNFC::Tools {

namespace {

// Compares against the first delimiterCount characters only.
bool IsDelimiter(char c, const char* delimiters, uint32_t delimiterCount) {
  for (uint32_t i = 0; i < delimiterCount; ++i)
    if (delimiters[i] == c) return true;
  return false;
}

}  // namespace

TXString ByteToHex(uint8_t byte) {
  static const char kDigits[] = "0123456789ABCDEF";
  // Always two digits, high nibble first: 10 gives "0A", 255 gives "FF".
  const char text[3] = {kDigits[byte >> 4], kDigits[byte & 15], 0};
  return TXString(text);
}

bool IsWhitespaceChar(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

bool IsIdentifierChar(char c) { return IsDigitChar(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool StartsWithNumber(const TXString& text) {
  const int32_t length = text.GetLength();
  if (length == 0) return false;
  const char* characters = text.GetText();
  int32_t next = 0;
  // One leading sign or point is skipped: "-5" and ".5" qualify, while "-.5" and "-" alone do not.
  if (characters[0] == '-' || characters[0] == '+' || characters[0] == '.') next = 1;
  return next < length && IsDigitChar(characters[next]);
}

void SplitText(const TXString& text, std::vector<TXString>& out, const char* delimiters, uint32_t delimiterCount) {
  out.clear();
  // Null delimiters count as none, so the whole text becomes one token.
  if (delimiters == nullptr) delimiterCount = 0;
  const char* characters = text.GetText();
  TXString token;
  for (int32_t i = 0; i < text.GetLength(); ++i) {
    // Each delimiter closes a token even when it is empty: "a,,b" split on "," gives "a", "", "b".
    if (IsDelimiter(characters[i], delimiters, delimiterCount)) {
      out.push_back(token);
      token.Clear(true);
    } else {
      token.Append(characters[i]);
    }
  }
  // Only a nonempty last token is kept: "a," gives just "a".
  if (token.GetLength() > 0) out.push_back(token);
}

}  // namespace PNFC::Tools
