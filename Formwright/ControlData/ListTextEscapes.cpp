#include "Formwright/ControlData/ListTextEscapes.h"

namespace Formwright {

namespace {

struct Escape {
  const char* character;
  const char* sequence;
};

// In escaping order; the ampersand must lead, or it would escape the other sequences.
constexpr Escape kEscapes[] = {
    {"&", "&AMP"}, {"_", "&UND"}, {":", "&DDT"}, {";", "&DCM"}, {"(", "&OSB"}, {")", "&CSB"},
    {"[", "&OAB"}, {"]", "&CAB"}, {".", "&DOT"}, {",", "&CMA"}, {"|", "&UPL"},
};

// In unescaping order: "&UPL" first, then the others as escaped, "&AMP" last, so no
// ampersand that an earlier step restored can start a sequence.
constexpr Escape kUnescapes[] = {
    {"|", "&UPL"}, {"_", "&UND"}, {":", "&DDT"}, {";", "&DCM"}, {"(", "&OSB"}, {")", "&CSB"},
    {"[", "&OAB"}, {"]", "&CAB"}, {".", "&DOT"}, {",", "&CMA"}, {"&", "&AMP"},
};

}  // namespace

TXString EscapeListText(const TXString& text) {
  TXString escaped(text);
  for (const Escape& escape : kEscapes) escaped.Replace(escape.character, escape.sequence, false);
  return escaped;
}

TXString UnescapeListText(const TXString& text) {
  TXString unescaped(text);
  for (const Escape& escape : kUnescapes) unescaped.Replace(escape.sequence, escape.character, false);
  return unescaped;
}

}  // namespace Formwright
