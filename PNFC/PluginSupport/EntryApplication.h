#pragma once
// The application object that the menu, object and tool entry points make for one
// plugin_main call and destroy at its end.

#include <cstdlib>

#include "PNFC/PluginSupport/EntryGuard.h"

namespace PNFC::PluginSupport {

// Makes the application through the module's factory. Null when the factory makes none
// or raises; a raise is told to the user like any failed operation.
template <class App, class Factory, class... Arguments>
App* CreateApplication(Factory create, Arguments... arguments) {
  try {
    return create(arguments...);
  } catch (...) {
    AlertOperationFailed();
    return nullptr;
  }
}

// Runs the application object's destructor and frees its memory (the factories take
// it from the C run-time heap), also when the call raised.
template <class App>
struct AppDisposal {
  App* app;
  ~AppDisposal() {
    app->~App();
    std::free(app);
  }
};

}  // namespace PNFC::PluginSupport
