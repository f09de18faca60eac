// The two text forms of a UUID, from pinned bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "PNFC/Tools/UuidGenerator.h"
#include "modules/uuid/UuidTexts.h"

namespace {

// Each case copies its bytes here before making a UUID, so the generator hands out exactly those.
uint8_t gPinned[16];

void PinnedGenerator(uint8_t bytes[16]) { std::memcpy(bytes, gPinned, sizeof(gPinned)); }

struct TextsCase {
  uint8_t bytes[16];
  const char* registry;
  const char* initializer;
};

TEST(UuidTexts, BothFormsOfPinnedBytes) {
  const TextsCase cases[] = {
      {{0x01, 0x23, 0xAB, 0xCD, 0x45, 0x67, 0x89, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
       "{0123ABCD-4567-89EF-0123-456789ABCDEF}",
       "{ 0x0123ABCD, 0x4567, 0x89EF, { 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF } }"},
      // Bytes below 16 keep their leading zero in both forms; 0x0A is "0A", never "A".
      {{0x0A, 0x00, 0x0F, 0x10, 0x0A, 0x0B, 0x00, 0x01, 0x0A, 0x0F, 0x10, 0xFF, 0x00, 0x0A, 0x09, 0x0A},
       "{0A000F10-0A0B-0001-0A0F-10FF000A090A}",
       "{ 0x0A000F10, 0x0A0B, 0x0001, { 0x0A, 0x0F, 0x10, 0xFF, 0x00, 0x0A, 0x09, 0x0A } }"},
  };
  // The earlier generator is kept and put back at the end; EXPECT failures do not stop the loop,
  // so the restore still runs.
  const PNFC::Tools::UuidGenerator saved = PNFC::Tools::SetUuidGenerator(&PinnedGenerator);
  for (const TextsCase& c : cases) {
    std::memcpy(gPinned, c.bytes, sizeof(gPinned));
    const PNFC::Tools::CUUID id;
    // For the first case, bytes 01 23 AB CD form the first field, 0123ABCD, in both the registry
    // and the C form.
    EXPECT_STREQ(UuidRegistryForm(id).GetText(), c.registry);
    EXPECT_STREQ(UuidCInitializerForm(id).GetText(), c.initializer);
  }
  PNFC::Tools::SetUuidGenerator(saved);
}

}  // namespace
