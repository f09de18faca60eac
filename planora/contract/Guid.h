#pragma once
// A 16-byte interface identifier, laid out as Windows lays out a GUID.

#include <cstdint>
#include <cstring>

namespace Planora {

struct GUID {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];
};
static_assert(sizeof(GUID) == 16, "a GUID crosses the boundary as 16 bytes");

inline bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

}  // namespace Planora
