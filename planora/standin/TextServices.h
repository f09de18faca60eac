#pragma once
// Planora's text services: service 969, equality of two zero-terminated texts.
//
// Planora's own comparison rule is its business; the stand-in fixes one. Mode 2 (the
// only mode the framework passes) compares ASCII case-insensitively: the letters A-Z
// equal a-z, every other byte (bytes of 128 and above included) only itself. Any
// other mode compares byte for byte. A null text equals nothing.

#include <cstdint>

namespace standin {

class Host;

inline constexpr int32_t kEqualStringsIgnoreAsciiCase = 2;

bool TextsEqual(const char* zeroTerminatedA, const char* zeroTerminatedB, int32_t mode);

void InstallTextServices(Host& host);

}  // namespace standin
