/*
 * Builds, appends, converts and compares counted strings in caller-owned buffers. Every writer
 * goes through Store or AppendCharacters, and each first caps its count with Room(size), so a
 * result never holds more than size - 1 characters or 255. BoundedLength stops scanning
 * zero-terminated input at that cap. The comparisons first turn both sides into zero-terminated
 * texts and then ask the host through gHostCallback.
 */
#include "PNFC/Strings/CountedStrings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Strings/StringLimits.h"

using PNFC::Strings::kMaxCountedCharacters;

namespace {

// The characters that fit a counted buffer of size bytes.
size_t Room(size_t size) { return std::min(size - 1, static_cast<size_t>(kMaxCountedCharacters)); }

// Stops at limit even without a zero, so it never reads past the cap. For "abcdef" with limit 4 it
// answers 4.
size_t BoundedLength(const char* text, size_t limit) {
  size_t length = 0;
  while (length < limit && text[length] != 0) ++length;
  return length;
}

// Writes count characters (already cut to the buffer) after the length byte.
void Store(const void* characters, size_t count, unsigned char* out) {
  // memmove because the characters may lie in out itself. The length byte is written only after
  // they have moved.
  if (count != 0) std::memmove(out + 1, characters, count);
  out[0] = static_cast<unsigned char>(count);
}

void AppendCharacters(unsigned char* dst, const void* characters, size_t count, size_t size) {
  const size_t length = dst[0];
  const size_t room = Room(size);
  // A string that is already full gets nothing appended. With size 10, Room is 9; a length of 7
  // plus 5 new characters appends only 2, giving 9.
  if (length >= room) return;
  count = std::min(count, room - length);
  if (count != 0) std::memmove(dst + 1 + length, characters, count);
  dst[0] = static_cast<unsigned char>(length + count);
}

}  // namespace

void CopyCountedString(const unsigned char* src, unsigned char* out, size_t size) {
  if (out == nullptr || size == 0) return;
  if (src == nullptr) {
    out[0] = 0;
    return;
  }
  // src[0] is taken as the length, then capped to the buffer's room.
  Store(src + 1, std::min<size_t>(src[0], Room(size)), out);
}

void TextToCountedString(const char* text, unsigned char* out, size_t size) {
  if (out == nullptr || size == 0) return;
  const size_t count = text == nullptr ? 0 : BoundedLength(text, Room(size));
  Store(text, count, out);
}

void CharsToCountedString(const char* chars, int32_t count, unsigned char* out, size_t size) {
  if (out == nullptr || size == 0) return;
  // A negative count is treated like a null chars and gives length 0.
  const size_t wanted = chars == nullptr || count <= 0 ? 0 : static_cast<size_t>(count);
  Store(chars, std::min(wanted, Room(size)), out);
}

void AppendCountedString(unsigned char* dst, const unsigned char* src, size_t size) {
  if (dst == nullptr || src == nullptr || size == 0) return;
  // src[0] is read before dst changes, so appending a string to itself appends its old length.
  AppendCharacters(dst, src + 1, src[0], size);
}

void AppendTextToCountedString(unsigned char* dst, const char* text, size_t size) {
  if (dst == nullptr || text == nullptr || size == 0) return;
  AppendCharacters(dst, text, BoundedLength(text, Room(size)), size);
}

void CountedStringToText(const unsigned char* src, char* out, size_t size) {
  if (out == nullptr || size == 0) return;
  // Cut so the zero still fits. With size 4 and a source of length 10, three characters and a zero
  // are written.
  const size_t count = src == nullptr ? 0 : std::min<size_t>(src[0], size - 1);
  if (count != 0) std::memmove(out, src + 1, count);
  out[count] = 0;
}

int FormatCountedString(unsigned char* buffer, size_t size, const char* format, ...) {
  // Formatted apart from the buffer: the text may be far longer than any counted
  // string, and an argument may be the buffer's own old content.
  char formatted[kMaxCountedCharacters + 1];
  va_list arguments;
  va_start(arguments, format);
  // vsnprintf writes at most 255 characters into formatted but answers the full length, so the
  // answer can exceed what is stored.
  const int answer = std::vsnprintf(formatted, sizeof formatted, format, arguments);
  va_end(arguments);
  // When formatting fails, the empty string is stored.
  TextToCountedString(answer < 0 ? "" : formatted, buffer, size);
  return answer;
}

bool EqualCountedStrings(const unsigned char* a, const unsigned char* b) {
  char textA[kMaxCountedCharacters + 1];
  char textB[kMaxCountedCharacters + 1];
  CountedStringToText(a, textA, sizeof textA);
  CountedStringToText(b, textB, sizeof textB);
  // Both sides are cut to 255 characters before the host compares them.
  return HostEqualStrings(gHostCallback, textA, textB, kHostEqualStringsIgnoringCase);
}

bool EqualCountedStrings(const unsigned char* a, const char* b) {
  char textA[kMaxCountedCharacters + 1];
  char textB[kMaxCountedCharacters + 1];
  CountedStringToText(a, textA, sizeof textA);
  // Bounded like a counted string, so a longer or unterminated b is compared by its first 255
  // characters.
  const size_t lengthB = b == nullptr ? 0 : BoundedLength(b, kMaxCountedCharacters);
  if (lengthB != 0) std::memcpy(textB, b, lengthB);
  textB[lengthB] = 0;
  return HostEqualStrings(gHostCallback, textA, textB, kHostEqualStringsIgnoringCase);
}
