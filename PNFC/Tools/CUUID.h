#pragma once
// A new universally unique identifier, kept as 16 bytes in display order: the first
// field (32 bits), the second and third (16 bits each), each most significant byte
// first, then the remaining eight bytes in their order.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace PNFC::Tools {

class CUUID {
 public:
  // A new identifier from the module's UUID generator (see UuidGenerator.h).
  CUUID();

  // The registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", 38 characters.
  TXString ToString() const;
  // Bytes 0 to count - 1 into buffer; 0 for every position from 16 on.
  void GetBytes(uint8_t* buffer, uint32_t count) const;

 private:
  uint8_t bytes_[16] = {};
};

}  // namespace PNFC::Tools
