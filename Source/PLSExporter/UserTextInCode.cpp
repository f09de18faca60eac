/*
 * Checks and converts user texts before they go into generated code. A number text is refused when
 * it holds a character that would end a number. A Rez literal escapes quotes and line breaks, and
 * a Rez comment loses its closing marker and its line breaks. A PlanoScript literal is refused on
 * a line break before CNameTools escapes it. Each refusal throws CExportRefused, naming the
 * control or the dialog text.
 */
#include "Source/PLSExporter/UserTextInCode.h"

#include <cstdint>
#include <string>

#include "PNFC/Strings/CodePage.h"
#include "Source/CNameTools.h"
#include "Source/PLSExporter/CExportRefused.h"

namespace PLSExporter {

namespace {

constexpr const char* kEndsANumber = "\r\n;{}'\"(),";
constexpr const char* kLineBreaks = "\r\n";

bool HoldsAnyOf(const TXString& text, const char* characters) {
  for (const char* c = characters; *c != '\0'; ++c)
    if (text.Find(*c) >= 0) return true;
  return false;
}

}  // namespace

TXString NumberText(const Formwright::CControlData& data, const char* what, const TXString& text) {
  if (HoldsAnyOf(text, kEndsANumber)) throw CExportRefused::NotANumber(data, what, text);
  return text;
}

// Built in one pass over the characters of the code page in force: the second byte of
// a double-byte character is never taken for a quote or a backslash.
TXString RezLiteral(const TXString& text) {
  std::string literal;
  literal.reserve(static_cast<std::size_t>(text.GetLength()) + 8);
  PNFC::Strings::ByteKindWalker walker;
  int32_t backslashesBefore = 0;  // the run of backslashes just before the current character
  const char* bytes = text.GetText();
  for (int32_t i = 0; i < text.GetLength(); ++i) {
    const char c = bytes[i];
    const bool single = walker.Next(static_cast<unsigned char>(c)) == PNFC::Strings::ByteKind::kSingle;
    // A quote after an odd run of backslashes is already escaped and stays as it is. For example,
    // in a\" the run before the quote is 1, so nothing is added.
    if (single && c == '"' && backslashesBefore % 2 == 0)
      literal += "\\\"";
    else if (single && c == '\r')
      literal += "\\r";
    else if (single && c == '\n')
      literal += "\\n";
    else
      literal += c;
    backslashesBefore = single && c == '\\' ? backslashesBefore + 1 : 0;
  }
  // A text ending in an odd run of backslashes, such as ab\, gets one more, so the quote that
  // closes the literal is not read as escaped.
  if (backslashesBefore % 2 != 0) literal += '\\';
  return TXString(literal.data(), static_cast<int32_t>(literal.size()));
}

TXString RezComment(const TXString& text) {
  TXString comment = text;
  comment.Replace("*/", "* /", false);
  comment.Replace("\r", " ", false);
  comment.Replace("\n", " ", false);
  return comment;
}

TXString PLSLiteral(const Formwright::CControlData& data, const char* what, const TXString& text) {
  if (HoldsAnyOf(text, kLineBreaks)) throw CExportRefused::LineBreakInText(data, what, text);
  return Formwright::CNameTools(text).EscapeForPLS();
}

TXString PLSLiteral(const char* what, const TXString& text) {
  if (HoldsAnyOf(text, kLineBreaks)) throw CExportRefused::LineBreakInDialogText(what, text);
  return Formwright::CNameTools(text).EscapeForPLS();
}

}  // namespace PLSExporter
