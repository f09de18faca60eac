// CUUID and the generator it takes its bytes from.

#include "PNFC/Tools/CUUID.h"

#include "PNFC/Tools/TextUtilities.h"
#include "PNFC/Tools/UuidGenerator.h"

namespace PNFC::Tools {

namespace {

// Every CUUID constructor fills its bytes through this pointer.
UuidGenerator gUuidGenerator = &GenerateSystemUuid;

}  // namespace

UuidGenerator SetUuidGenerator(UuidGenerator generator) {
  const UuidGenerator previous = gUuidGenerator;
  // Null restores the system generator, so the pointer is never null and the constructor calls it
  // unchecked.
  gUuidGenerator = generator != nullptr ? generator : &GenerateSystemUuid;
  return previous;
}

UuidGenerator GetUuidGenerator() { return gUuidGenerator; }

CUUID::CUUID() { gUuidGenerator(bytes_); }

TXString CUUID::ToString() const {
  TXString text("{");
  for (int i = 0; i < 16; ++i) {
    // Dashes before bytes 4, 6, 8 and 10 split the 32 digits 8-4-4-4-12; with the braces that
    // makes 38 characters.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.Append('-');
    text.Append(ByteToHex(bytes_[i]).GetText());
  }
  text.Append('}');
  return text;
}

void CUUID::GetBytes(uint8_t* buffer, uint32_t count) const {
  if (buffer == nullptr) return;
  for (uint32_t i = 0; i < count; ++i) buffer[i] = i < 16 ? bytes_[i] : 0;
}

}  // namespace PNFC::Tools
