#pragma once
// Makes a text safe for the place it takes in generated PlanoScript or C++. Works on a
// text it does not own; every operation answers a new text.

#include "PNFC/Strings/TXString.h"

namespace Formwright {

class CNameTools {
 public:
  explicit CNameTools(const TXString& text) : text_(&text) {}
  virtual ~CNameTools() = default;

  // Every ' doubled, as a PlanoScript literal needs.
  TXString EscapeForPLS() const;
  // A backslash before every ", as a C++ literal needs; other backslashes pass, since
  // users type C escapes on purpose.
  TXString EscapeForC() const;
  // Only the ASCII letters, digits and underscores of the text, in order.
  TXString MakeIdentifier() const;
  // Without a leading "$", unless the text is nothing but the "$".
  TXString StripDollarPrefix() const;

 private:
  const TXString* text_;
};

}  // namespace Formwright
