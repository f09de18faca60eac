// TXString: numbers in and out, formatting, and texts of Planora's string lists.
//
// Nothing in the modules or the stand-in calls setlocale, so the C library runs in
// the "C" locale and printf and strtod always use '.' as the decimal point.

#include <cstdio>
#include <cstdlib>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Strings/StringLimits.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/Strings/TaggedBlocks.h"

using namespace PNFC::Strings;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

int32_t TXString::ToInteger() const {
  const char* p = text_;
  while (IsBlank(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // Accumulated past the sign, stopping once beyond the 32-bit range so nothing overflows.
  int64_t magnitude = 0;
  const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (magnitude <= limit) magnitude = magnitude * 10 + (*p - '0');
  if (magnitude > limit) magnitude = limit;
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

double TXString::ToReal() const { return std::strtod(text_, nullptr); }

void TXString::Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  FormatV(format, arguments);
  va_end(arguments);
}

void TXString::FormatV(const char* format, va_list arguments) {
  // Measured first, then formatted into a block of exactly the room it needs: no
  // text is too long for the buffer, and an argument that points into this string's
  // own text is still intact while it is read.
  va_list measuring;
  va_copy(measuring, arguments);
  const int needed = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (needed < 0 || static_cast<int64_t>(needed) + 2 > kLargestCapacity) return;

  const int32_t capacity = needed + 2;
  uint8_t tag = kTagRuntimeHeap;
  auto* block = static_cast<unsigned char*>(AllocateTaggedBlock(static_cast<size_t>(capacity) + 1, tag));
  if (block == nullptr) return;
  std::vsnprintf(reinterpret_cast<char*>(block + 2), static_cast<size_t>(needed) + 1, format, arguments);
  block[0] = tag;
  // A formatted string ends on a heap block of capacity length + 2, as if it had been
  // formatted into a large room and shrunk afterwards.
  Adopt(block, capacity);
  SetLength(needed);
}

bool TXString::LoadResourceString(int32_t listId, int32_t index, int32_t flag) {
  unsigned char entry[256] = {0};
  HostGetResourceString(gHostCallback, listId, index, entry, 1, flag);
  Clear(true);
  AppendCounted(entry);
  return length_ != 0;
}
