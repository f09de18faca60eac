// Uuidmint with its UUID generator pinned: the same module, whose UUIDs a scenario can
// name. The n-th UUID it makes is the n-th of a fixed cycle of three.

#include <cstring>
#include <type_traits>

#include "PNFC/PluginSupport/MenuEntry.h"
#include "PNFC/Tools/UuidGenerator.h"
#include "modules/uuid/CUuidmintMenuCommand.h"
#include "planora/contract/Entry.h"

namespace {

constexpr uint8_t kCycle[3][16] = {
    {0x01, 0x23, 0xAB, 0xCD, 0x45, 0x67, 0x89, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
    {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A},
    {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F},
};

void CyclingGenerator(uint8_t bytes[16]) {
  static int next = 0;
  std::memcpy(bytes, kCycle[next], 16);
  next = (next + 1) % 3;
}

}  // namespace

PN_EXPORT int32_t PN_CDECL plugin_main(int32_t action, intptr_t argument, intptr_t* userData, HostCallback callback) {
  PNFC::Tools::SetUuidGenerator(&CyclingGenerator);
  return PNFC::PluginSupport::RunMenuEntry(&CreateMenuApp, action, argument, userData, callback, "Uuidmint Menu");
}

static_assert(std::is_same_v<decltype(&plugin_main), Planora::MenuEntryFn>);
