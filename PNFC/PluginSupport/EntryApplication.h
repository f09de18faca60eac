#pragma once
// The application object that the menu, object and tool entry points make for one
// plugin_main call and destroy at its end.

#include <cstdint>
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

// Gives the application the user data Planora keeps for the module, runs body guarded
// (a raise answers 0, the answer of a call the module leaves to Planora), and hands
// Planora back what the application keeps.
template <class App, class Body>
int32_t RunKeepingUserData(App& app, intptr_t* userData, Body&& body) {
  app.SetUserData(userData != nullptr ? *userData : 0);
  const int32_t answer = RunGuarded(body, 0);
  if (userData != nullptr) *userData = app.GetUserData();
  return answer;
}

}  // namespace PNFC::PluginSupport
