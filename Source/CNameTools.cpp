/*
 * Each operation builds a new text from the one the tool points at, so that text must outlive the
 * tool.
 */
#include "Source/CNameTools.h"

#include "PNFC/Tools/TextUtilities.h"

namespace Formwright {

TXString CNameTools::EscapeForPLS() const {
  TXString escaped = *text_;
  escaped.Replace("'", "''", false);
  return escaped;
}

TXString CNameTools::EscapeForC() const {
  TXString escaped = *text_;
  escaped.Replace("\"", "\\\"", false);
  return escaped;
}

TXString CNameTools::MakeIdentifier() const {
  TXString identifier;
  const char* text = text_->GetText();
  for (int32_t i = 0; i < text_->GetLength(); ++i)
    if (PNFC::Tools::IsIdentifierChar(text[i])) identifier.Append(text[i]);
  return identifier;
}

TXString CNameTools::StripDollarPrefix() const {
  // Length above one keeps a lone "$" unchanged, while "$x" gives "x".
  if (text_->GetLength() > 1 && text_->GetText()[0] == '$') return text_->Mid(1);
  return *text_;
}

}  // namespace Formwright
