#include "Source/AlertText.h"

#include <algorithm>
#include <string>

#include "PNFC/Strings/CodePage.h"

namespace Formwright {

namespace {

// What a single-byte character looks like in the excerpt.
std::string Visible(unsigned char c) {
  switch (c) {
    case '\r':
      return "\\r";
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    default:
      break;
  }
  if (c >= 0x20 && c != 0x7F) return std::string(1, static_cast<char>(c));
  constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("\\x") + kHex[c >> 4] + kHex[c & 0x0F];
}

constexpr char kLeftOut[] = "...";

}  // namespace

TXString QuotedExcerpt(const TXString& text, int32_t mostBytes) {
  std::string excerpt = "\"";
  const char* bytes = text.GetText();
  const int32_t length = text.GetLength();
  PNFC::Strings::ByteKindWalker walker;
  int32_t taken = 0;  // bytes of the excerpt, as shown
  int32_t at = 0;
  while (at < length) {
    std::string character;
    int32_t consumed = 1;
    const auto first = static_cast<unsigned char>(bytes[at]);
    if (walker.Next(first) == PNFC::Strings::ByteKind::kLead) {
      // A double-byte character goes whole or not at all; a lead byte the text ends
      // on is no character and is left out.
      if (at + 1 >= length) break;
      walker.Next(static_cast<unsigned char>(bytes[at + 1]));
      character.assign(bytes + at, 2);
      consumed = 2;
    } else {
      character = Visible(first);
    }
    if (taken + static_cast<int32_t>(character.size()) > mostBytes) break;
    excerpt += character;
    taken += static_cast<int32_t>(character.size());
    at += consumed;
  }
  if (at < length) excerpt += kLeftOut;
  excerpt += "\"";
  return TXString(excerpt.data(), static_cast<int32_t>(excerpt.size()));
}

TXString EndingWithPath(const TXString& words, const TXString& path) {
  const int32_t length = path.GetLength();
  if (words.GetLength() + length <= kMostAlertBytes) return words + path;
  const int32_t room = std::max<int32_t>(kMostAlertBytes - words.GetLength() - int32_t{sizeof kLeftOut - 1}, 0);
  // The first character of the path that leaves no more than room bytes from it on, and
  // the first folder separator from there, where the shown part begins when there is one.
  const char* bytes = path.GetText();
  PNFC::Strings::ByteKindWalker walker;
  int32_t from = -1;
  int32_t separator = -1;
  for (int32_t at = 0; at < length; ++at) {
    const PNFC::Strings::ByteKind kind = walker.Next(static_cast<unsigned char>(bytes[at]));
    if (kind == PNFC::Strings::ByteKind::kTrail || length - at > room) continue;
    if (from < 0) from = at;
    if (kind == PNFC::Strings::ByteKind::kSingle && (bytes[at] == '/' || bytes[at] == '\\')) {
      separator = at;
      break;
    }
  }
  const int32_t shown = separator >= 0 ? separator : from >= 0 ? from : length;
  return words + kLeftOut + TXString(bytes + shown, length - shown);
}

}  // namespace Formwright
