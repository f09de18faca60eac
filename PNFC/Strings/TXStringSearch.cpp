// TXString: searching, comparing and upper-casing.
//
// Under a double-byte code page the second byte of a character can have the code of
// an ASCII letter or of a separator; searches and upper-casing therefore classify the
// text from its start and treat only single-byte characters as characters of their own.

#include <cstring>

#include "PNFC/Strings/CodePage.h"
#include "PNFC/Strings/NoCaseCompare.h"
#include "PNFC/Strings/TXString.h"

using namespace PNFC::Strings;

namespace PNFC::Strings {

int32_t CompareNoCase(const char* left, const char* right) {
  // The C library's folding would follow the process locale; the framework folds ASCII only.
  const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  const auto* l = reinterpret_cast<const unsigned char*>(left == nullptr ? "" : left);
  const auto* r = reinterpret_cast<const unsigned char*>(right == nullptr ? "" : right);
  for (;; ++l, ++r) {
    const int32_t difference = fold(*l) - fold(*r);
    if (difference != 0 || *l == 0) return difference;
  }
}

}  // namespace PNFC::Strings

int32_t TXString::CompareNoCase(const char* text) const { return PNFC::Strings::CompareNoCase(text_, text); }

void TXString::MakeUpper() {
  ByteKindWalker walker;
  for (int32_t i = 0; i < length_; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text_[i]);
    if (walker.Next(byte) == ByteKind::kSingle && byte >= 'a' && byte <= 'z') text_[i] = static_cast<char>(byte - 32);
  }
}

int32_t TXString::Find(char c, int32_t start) const {
  if (start < 0) return -1;
  ByteKindWalker walker;
  for (int32_t i = 0; i < length_; ++i) {
    const ByteKind kind = walker.Next(static_cast<unsigned char>(text_[i]));
    if (i >= start && kind == ByteKind::kSingle && text_[i] == c) return i;
  }
  return -1;
}

int32_t TXString::Find(const char* sub, int32_t start, bool ignoreCase) const {
  // Compared as unsigned, so a negative start is beyond the end too.
  if (sub == nullptr || length_ == 0 || static_cast<uint32_t>(start) >= static_cast<uint32_t>(length_)) return -1;
  if (ignoreCase) {
    TXString haystack(*this);
    TXString needle(sub);
    haystack.MakeUpper();
    needle.MakeUpper();
    return haystack.Find(needle.text_, start, false);
  }
  const size_t subLength = std::strlen(sub);
  // Bytes are classified from the start of the whole text, not from start: start may
  // itself fall on the second byte of a character.
  ByteKindWalker walker;
  for (int32_t i = 0; i < length_; ++i) {
    const ByteKind kind = walker.Next(static_cast<unsigned char>(text_[i]));
    if (i < start || kind == ByteKind::kTrail) continue;
    if (subLength > static_cast<size_t>(length_ - i)) return -1;
    if (std::memcmp(text_ + i, sub, subLength) == 0) return i;
  }
  return -1;
}

int32_t TXString::FindFirstNotOf(const TXString& set) const {
  for (int32_t i = 0; i < length_; ++i)
    if (set.Find(text_[i], 0) == -1) return i;
  return -1;
}

int32_t TXString::FindFirstNotOf(const char* set) const { return FindFirstNotOf(TXString(set)); }

int32_t TXString::FindLastNotOf(const TXString& set) const {
  for (int32_t i = length_ - 1; i >= 0; --i)
    if (set.Find(text_[i], 0) == -1) return i;
  return -1;
}

int32_t TXString::FindLastNotOf(const char* set) const { return FindLastNotOf(TXString(set)); }
