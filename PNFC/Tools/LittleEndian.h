#pragma once
// Stores and loads numbers as little-endian bytes, one byte at a time, so the bytes
// in memory never depend on the order of the machine that runs the code.

#include <cstdint>

namespace PNFC::Tools {

inline void StoreLittleEndian16(uint8_t* out, uint16_t number) {
  out[0] = static_cast<uint8_t>(number);
  out[1] = static_cast<uint8_t>(number >> 8);
}

inline void StoreLittleEndian32(uint8_t* out, uint32_t number) {
  out[0] = static_cast<uint8_t>(number);
  out[1] = static_cast<uint8_t>(number >> 8);
  out[2] = static_cast<uint8_t>(number >> 16);
  out[3] = static_cast<uint8_t>(number >> 24);
}

inline uint16_t LoadLittleEndian16(const uint8_t* in) { return static_cast<uint16_t>(in[0] | (in[1] << 8)); }

inline uint32_t LoadLittleEndian32(const uint8_t* in) {
  return static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) | (static_cast<uint32_t>(in[2]) << 16) |
         (static_cast<uint32_t>(in[3]) << 24);
}

}  // namespace PNFC::Tools
