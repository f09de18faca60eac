#include "modules/renumber/RunningMessage.h"

#include <cstdio>

namespace {

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '0' || c == '#'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly one conversion %d or %i, flags and a width allowed; "%%" anywhere.
bool HoldsOneIntegerConversion(const char* text) {
  int conversions = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c != '%') continue;
    ++c;
    if (*c == '%') continue;
    while (IsFlag(*c)) ++c;
    while (IsDigit(*c)) ++c;
    if (*c != 'd' && *c != 'i') return false;
    ++conversions;
  }
  return conversions == 1;
}

}  // namespace

TXString FormatRunningMessage(const TXString& format, int32_t nextId) {
  TXString message;
  if (HoldsOneIntegerConversion(format.GetText())) {
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#endif
    message.Format(format.GetText(), static_cast<int>(nextId));
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
  } else {
    message.Format("%s %d", format.GetText(), static_cast<int>(nextId));
  }
  return message;
}
