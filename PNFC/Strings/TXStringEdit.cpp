// TXString: the operations that change the text.
//
// An argument may point into this string's own buffer (s = s, s.Append(s.GetText())).
// Such an argument is copied first, since growing frees the old buffer and shifting
// the text moves the bytes it points to.

#include <algorithm>
#include <cstring>
#include <vector>

#include "PNFC/Strings/CodePage.h"
#include "PNFC/Strings/StringLimits.h"
#include "PNFC/Strings/TXString.h"

using namespace PNFC::Strings;

namespace {

// The characters of text up to its zero, but no more than limit: never reads past either.
int32_t BoundedLength(const char* text, int32_t limit) {
  int32_t length = 0;
  while (length < limit && text[length] != 0) ++length;
  return length;
}

}  // namespace

TXString& TXString::operator=(const TXString& other) {
  if (&other == this) return *this;
  if (!Reserve(other.length_)) return *this;
  SetLength(0);
  AppendBytes(other.text_, other.length_);
  return *this;
}

TXString& TXString::operator=(const char* text) {
  if (text == nullptr) text = "";
  if (PointsIntoBuffer(text)) return *this = TXString(text);
  const int32_t length = static_cast<int32_t>(std::min<size_t>(std::strlen(text), kLargestCapacity));
  if (!Reserve(length)) return *this;
  SetLength(0);
  AppendBytes(text, length);
  return *this;
}

void TXString::AppendBytes(const char* bytes, int32_t count) {
  if (count <= 0) return;
  if (PointsIntoBuffer(bytes)) {
    TXString copy;
    copy.AppendBytes(bytes, count);
    if (copy.length_ == count) AppendBytes(copy.text_, count);
    return;
  }
  if (!Reserve(static_cast<int64_t>(length_) + count)) return;
  std::memcpy(text_ + length_, bytes, static_cast<size_t>(count));
  SetLength(length_ + count);
}

void TXString::Clear(bool keepBuffer) {
  SetLength(0);
  if (!keepBuffer) Reallocate(2);
}

void TXString::Append(const char* text) {
  if (text == nullptr) return;
  AppendBytes(text, static_cast<int32_t>(std::min<size_t>(std::strlen(text), kLargestCapacity)));
}

void TXString::Append(char c) { AppendBytes(&c, 1); }

void TXString::AppendCounted(const unsigned char* counted) {
  if (counted == nullptr) return;
  AppendBytes(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

void TXString::Insert(int32_t position, const char* text) {
  if (text == nullptr || text[0] == 0 || position < 0 || position > length_) return;
  if (PointsIntoBuffer(text)) {
    const TXString copy(text);
    Insert(position, copy.text_);
    return;
  }
  const int32_t count = static_cast<int32_t>(std::min<size_t>(std::strlen(text), kLargestCapacity));
  if (!Reserve(static_cast<int64_t>(length_) + count)) return;
  std::memmove(text_ + position + count, text_ + position, static_cast<size_t>(length_ - position));
  std::memcpy(text_ + position, text, static_cast<size_t>(count));
  SetLength(length_ + count);
}

void TXString::Delete(int32_t start, int32_t count) {
  if (start < 0 || start >= length_ || count <= 0) return;
  count = std::min(count, length_ - start);
  std::memmove(text_ + start, text_ + start + count, static_cast<size_t>(length_ - start - count));
  SetLength(length_ - count);
}

void TXString::Assign(const char* text, int32_t count) {
  const int32_t available = text == nullptr ? 0 : BoundedLength(text, std::max(count, 0));
  if (PointsIntoBuffer(text)) {
    *this = TXString(text, available);
    return;
  }
  if (!Reserve(available)) return;
  SetLength(0);
  AppendBytes(text, available);
}

void TXString::AssignRepeated(char c, int32_t count) {
  count = std::max(count, 0);
  if (!Reserve(count)) return;
  std::memset(text_, static_cast<unsigned char>(c), static_cast<size_t>(count));
  SetLength(count);
}

void TXString::SetAt(int32_t index, char c) {
  if (index < 0 || index > length_) return;
  if (index == length_)
    Append(c);
  else
    text_[index] = c;
}

void TXString::TrimLeft() {
  int32_t count = FindFirstNotOf(" \t");
  if (count == -1) count = length_;
  Delete(0, count);
}

void TXString::TrimRight() {
  // A string of only blanks and tabs stays as it is; callers trim the left first.
  const int32_t last = FindLastNotOf(" \t");
  if (last == -1) return;
  Delete(last + 1, length_ - last - 1);
}

void TXString::Replace(const char* find, const char* with, bool ignoreCase) {
  if (find == nullptr || find[0] == 0) return;
  if (with == nullptr) with = "";
  if (PointsIntoBuffer(find) || PointsIntoBuffer(with)) {
    const TXString findCopy(find);
    const TXString withCopy(with);
    Replace(findCopy.text_, withCopy.text_, ignoreCase);
    return;
  }
  // Inserted text is never searched again, so after each replacement the search goes
  // on in the original text right behind the occurrence: one walk over the original
  // finds every occurrence, where searching the growing text anew after each one
  // would cost time in proportion to the text's length for every occurrence.
  TXString haystack(*this);
  TXString needle(find);
  if (ignoreCase) {
    haystack.MakeUpper();
    needle.MakeUpper();
  }
  const int32_t findLength = needle.length_;
  std::vector<int32_t> occurrences;
  PNFC::Strings::ByteKindWalker walker;
  for (int32_t i = 0; i < length_; ++i) {
    if (walker.Next(static_cast<unsigned char>(haystack.text_[i])) == PNFC::Strings::ByteKind::kTrail) continue;
    if (findLength > length_ - i || std::memcmp(haystack.text_ + i, needle.text_, static_cast<size_t>(findLength)) != 0)
      continue;
    occurrences.push_back(i);
    // The bytes of the occurrence are classified too, so the walk stays in step.
    for (int32_t skipped = 1; skipped < findLength; ++skipped)
      walker.Next(static_cast<unsigned char>(haystack.text_[i + skipped]));
    i += findLength - 1;
  }
  if (occurrences.empty()) return;

  const int32_t withLength = static_cast<int32_t>(std::strlen(with));
  const int64_t newLength =
      static_cast<int64_t>(length_) + static_cast<int64_t>(occurrences.size()) * (withLength - findLength);
  TXString result;
  // Every replacement is made, or none when the room for them is not to be had.
  if (!result.Reserve(newLength) || !Reserve(newLength)) return;
  int32_t copiedUpTo = 0;
  for (const int32_t occurrence : occurrences) {
    result.AppendBytes(text_ + copiedUpTo, occurrence - copiedUpTo);
    result.AppendBytes(with, withLength);
    copiedUpTo = occurrence + findLength;
  }
  result.AppendBytes(text_ + copiedUpTo, length_ - copiedUpTo);
  std::memcpy(text_, result.text_, static_cast<size_t>(result.length_));
  SetLength(result.length_);
}

TXString operator+(const TXString& left, const TXString& right) {
  TXString result(left);
  result.Append(right.GetText());
  return result;
}

TXString operator+(const TXString& left, const char* right) {
  TXString result(left);
  result.Append(right);
  return result;
}

TXString operator+(const char* left, const TXString& right) {
  TXString result(left);
  result.Append(right.GetText());
  return result;
}
