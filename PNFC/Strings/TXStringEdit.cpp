// TXString: the operations that change the text.
//
// An argument may point into this string's own buffer (s = s, s.Append(s.GetText())).
// Such an argument is copied first, since growing frees the old buffer and shifting
// the text moves the bytes it points to.

#include <algorithm>
#include <cstring>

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
  const int32_t findLength = static_cast<int32_t>(std::strlen(find));
  const int32_t withLength = static_cast<int32_t>(std::strlen(with));
  int32_t position = 0;
  while (position < length_) {
    const int32_t found = Find(find, position, ignoreCase);
    if (found < 0) break;
    const int32_t removed = std::min(findLength, length_ - found);
    // Each replacement happens whole or not at all.
    if (!Reserve(static_cast<int64_t>(length_) - removed + withLength)) break;
    Delete(found, removed);
    Insert(found, with);
    // What was inserted is never searched again.
    position = found + withLength;
  }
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
