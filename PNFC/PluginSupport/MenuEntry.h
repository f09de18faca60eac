#pragma once
// The entry point of a menu command: what plugin_main does with each of Planora's
// menu actions, around an application object made for that action alone.

#include <cstdint>
#include <cstdlib>
#include <new>

#include "PNFC/Host/HostCallback.h"

namespace PNFC::PluginSupport {

class PNPluginMenuApp;

// Planora's menu actions.
inline constexpr int32_t kMenuActionInitialise = 1;
inline constexpr int32_t kMenuActionTerminate = 2;
inline constexpr int32_t kMenuActionDoInterface = 3;
inline constexpr int32_t kMenuActionNotification = 5;
inline constexpr int32_t kMenuActionMessage = 6;
inline constexpr int32_t kMenuActionEnableTest = 7;
inline constexpr int32_t kMenuActionHelp = 11;

// Answers of the enable test and of the help action.
inline constexpr int32_t kMenuItemEnabled = 3;
inline constexpr int32_t kMenuItemDisabled = 4;
inline constexpr int32_t kMenuHelpShown = 9;

// In Planora's parameter block of the do-interface action, the chosen item number is
// the 16-bit value at this byte offset.
inline constexpr int kChosenItemOffset = 6;

// What the enable test hands the application as its action data: three zero shorts,
// then the low 16 bits of Planora's argument, so the item sits where the do-interface
// action's parameter block has it.
struct MenuItemRecord {
  int16_t reserved[3] = {0, 0, 0};
  int16_t item = 0;
};
static_assert(sizeof(MenuItemRecord) == 8);

// Makes the module's application object, in memory from std::malloc (the dispatch runs
// its destructor and gives the memory back with std::free); null when there is no
// memory for it.
using MenuAppFactory = PNPluginMenuApp* (*)();

template <class App>
PNPluginMenuApp* NewMenuApp() {
  void* memory = std::malloc(sizeof(App));
  if (memory == nullptr) return nullptr;
  try {
    return new (memory) App();
  } catch (...) {
    std::free(memory);
    throw;
  }
}

// Every action but 5 and 6: runs it on a new application object. Without one the
// answer is 0 and the user data is left alone; otherwise the user data is what the
// object gives back.
int32_t DispatchMenuAction(MenuAppFactory create, int32_t action, intptr_t argument, intptr_t* userData);
// Actions 5 and 6: the object receives the user data and, for 6, the message; the
// user data is not written back, and the answer is 0.
int32_t DispatchMenuNotification(MenuAppFactory create, int32_t action, intptr_t argument, intptr_t* userData);

// Runs one plugin_main call: sets up the callback, the main service interface and two
// memory managers of the call's own, dispatches the action when both managers could be
// made, reports the primary manager under displayName, and puts everything back.
int32_t RunMenuEntry(MenuAppFactory create, int32_t action, intptr_t argument, intptr_t* userData,
                     HostCallback callback, const char* displayName);

}  // namespace PNFC::PluginSupport
