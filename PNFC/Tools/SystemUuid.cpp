// The operating system's sequential UUID service, in display order.

#include "PNFC/Tools/UuidGenerator.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <rpc.h>
#else
#include <uuid/uuid.h>
#endif

namespace PNFC::Tools {

#ifdef _WIN32

void GenerateSystemUuid(uint8_t bytes[16]) {
  UUID id{};
  // The status only says whether the node is globally unique; the identifier is
  // kept whatever it reports.
  UuidCreateSequential(&id);
  // The three leading fields are numbers in the machine's order; display order puts
  // their most significant byte first.
  const uint32_t first = static_cast<uint32_t>(id.Data1);
  bytes[0] = static_cast<uint8_t>(first >> 24);
  bytes[1] = static_cast<uint8_t>(first >> 16);
  bytes[2] = static_cast<uint8_t>(first >> 8);
  bytes[3] = static_cast<uint8_t>(first);
  bytes[4] = static_cast<uint8_t>(id.Data2 >> 8);
  bytes[5] = static_cast<uint8_t>(id.Data2);
  bytes[6] = static_cast<uint8_t>(id.Data3 >> 8);
  bytes[7] = static_cast<uint8_t>(id.Data3);
  for (int i = 0; i < 8; ++i) bytes[8 + i] = id.Data4[i];
}

#else

void GenerateSystemUuid(uint8_t bytes[16]) {
  // The library hands the identifier out as 16 bytes already in display order.
  uuid_t id;
  uuid_generate_time(id);
  for (int i = 0; i < 16; ++i) bytes[i] = id[i];
}

#endif

}  // namespace PNFC::Tools
