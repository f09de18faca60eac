#pragma once
// Counted strings in plain byte buffers: byte 0 is the length (0 to 255), the
// characters follow, no zero is needed. size is always the whole buffer in bytes,
// length byte included; a result holds at most size - 1 characters, and never more
// than the 255 that a length byte can say. Nothing is written when size is 0 or the
// output is null.

#include <cstddef>
#include <cstdint>

#include "PNFC/Strings/PrintfFormat.h"

// A null or empty src gives length 0.
void CopyCountedString(const unsigned char* src, unsigned char* out, size_t size);
// A null text gives length 0.
void TextToCountedString(const char* text, unsigned char* out, size_t size);
// count characters of chars; null chars give length 0.
void CharsToCountedString(const char* chars, int32_t count, unsigned char* out, size_t size);
// The characters of src after those of dst, cut to the buffer; nothing when either is null.
void AppendCountedString(unsigned char* dst, const unsigned char* src, size_t size);
void AppendTextToCountedString(unsigned char* dst, const char* text, size_t size);
// A zero-terminated text of at most size - 1 characters; a null src gives an empty text.
void CountedStringToText(const unsigned char* src, char* out, size_t size);

// printf-style formatting, stored as a counted string cut to the buffer. Answers what
// the formatting answered: the length of the whole formatted text, or a negative
// value when the format failed (the buffer then holds the empty string).
int FormatCountedString(unsigned char* buffer, size_t size, const char* format, ...) PNFC_PRINTF_FORMAT(3, 4);

// Planora's comparison of the two texts (mode 2), each cut to 255 characters; false
// when Planora lacks the service.
bool EqualCountedStrings(const unsigned char* a, const unsigned char* b);
bool EqualCountedStrings(const unsigned char* a, const char* b);
