#pragma once
// Where new UUIDs come from. Every CUUID is made by one generator function, so a test
// can pin it and get the same identifiers, and with them the same generated files,
// on every run.

#include <cstdint>

namespace PNFC::Tools {

// Fills 16 bytes in display order (see CUUID).
using UuidGenerator = void (*)(uint8_t bytes[16]);

// Installs generator and answers the one it replaces; null installs the system's.
UuidGenerator SetUuidGenerator(UuidGenerator generator);
UuidGenerator GetUuidGenerator();

// The operating system's sequential (time-based) UUID service.
void GenerateSystemUuid(uint8_t bytes[16]);

}  // namespace PNFC::Tools
