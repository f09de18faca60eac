#include "Source/PLSExporter/UserTextInCode.h"

#include <cstdint>

#include "Source/PLSExporter/CExportRefused.h"

namespace PLSExporter {

namespace {

constexpr const char* kEndsANumber = "\r\n;{}'\"(),";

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

TXString RezLiteral(const TXString& text) {
  TXString literal;
  int32_t backslashesBefore = 0;  // the run of backslashes just before the current character
  const char* bytes = text.GetText();
  for (int32_t i = 0; i < text.GetLength(); ++i) {
    const char c = bytes[i];
    if (c == '"' && backslashesBefore % 2 == 0)
      literal.Append("\\\"");
    else if (c == '\r')
      literal.Append("\\r");
    else if (c == '\n')
      literal.Append("\\n");
    else
      literal.Append(c);
    backslashesBefore = c == '\\' ? backslashesBefore + 1 : 0;
  }
  if (backslashesBefore % 2 != 0) literal.Append('\\');
  return literal;
}

TXString RezComment(const TXString& text) {
  TXString comment = text;
  comment.Replace("*/", "* /", false);
  comment.Replace("\r", " ", false);
  comment.Replace("\n", " ", false);
  return comment;
}

}  // namespace PLSExporter
