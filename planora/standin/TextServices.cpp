/*
 * Serves service 969 through TextsEqual, which compares two zero-terminated texts either byte for
 * byte or, in mode 2, with only A-Z folded to lowercase.
 */
#include "planora/standin/TextServices.h"

#include <cstring>

#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace {

// Folds only A-Z, so the answer does not depend on the process locale.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int32_t PN_CDECL ServeEqualStrings(const char* zeroTerminatedA, const char* zeroTerminatedB, int32_t mode) {
  return TextsEqual(zeroTerminatedA, zeroTerminatedB, mode) ? 1 : 0;
}

}  // namespace

bool TextsEqual(const char* a, const char* b, int32_t mode) {
  if (a == nullptr || b == nullptr) return false;
  if (mode != kEqualStringsIgnoreAsciiCase) return std::strcmp(a, b) == 0;
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (FoldAscii(*a) != FoldAscii(*b)) return false;
  // The loop stops at the first terminator, and the texts are equal only if both end there. In
  // mode 2, "ab" equals "AB" but does not equal "abc".
  return *a == *b;
}

void InstallTextServices(Host& host) { InstallService<Planora::Services::EqualStrings, &ServeEqualStrings>(host); }

}  // namespace standin
