/*
 * Fills the tool's texts with numbers: a format goes to printf-style formatting only after a scan
 * counts exactly the expected %d or %i conversions; otherwise the text is printed as a string with
 * the numbers after it.
 */
#include "modules/renumber/RunningMessage.h"

#include <cstdio>

namespace {

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '0' || c == '#'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly that many conversions %d or %i, flags and a width allowed; "%%" anywhere.
bool HoldsIntegerConversions(const char* text, int expected) {
  int conversions = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c != '%') continue;
    // A '%' at the very end moves onto the terminator, which matches no conversion letter, so the
    // scan rejects it without reading further.
    ++c;
    if (*c == '%') continue;
    while (IsFlag(*c)) ++c;
    while (IsDigit(*c)) ++c;
    // Precision, length modifiers and other letters stop here: "%5d" passes, but "%ld" and "%.2d"
    // do not.
    if (*c != 'd' && *c != 'i') return false;
    ++conversions;
  }
  return conversions == expected;
}

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#endif
// Only ever given a format that HoldsIntegerConversions accepted for its numbers.
template <typename... Numbers>
void FormatChecked(TXString& message, const char* format, Numbers... numbers) {
  message.Format(format, numbers...);
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

}  // namespace

TXString FormatRunningMessage(const TXString& format, int32_t nextId) {
  TXString message;
  if (HoldsIntegerConversions(format.GetText(), 1))
    FormatChecked(message, format.GetText(), static_cast<int>(nextId));
  else
    message.Format("%s %d", format.GetText(), static_cast<int>(nextId));
  return message;
}

TXString FormatWithTwoNumbers(const TXString& format, int32_t first, int32_t second) {
  TXString message;
  if (HoldsIntegerConversions(format.GetText(), 2))
    FormatChecked(message, format.GetText(), static_cast<int>(first), static_cast<int>(second));
  else
    message.Format("%s %d %d", format.GetText(), static_cast<int>(first), static_cast<int>(second));
  return message;
}
