#pragma once
// The escapes of the list formats kept in a control's value: the separators those
// formats use ("." "," ";" ":" "|" "(" ")" "[" "]"), the underscore and the ampersand
// become "&" and three capitals. The ampersand goes first when escaping and comes back
// last when unescaping, so every text survives the round trip unchanged.

#include "PNFC/Strings/TXString.h"

namespace Formwright {

TXString EscapeListText(const TXString& text);
TXString UnescapeListText(const TXString& text);

}  // namespace Formwright
