#pragma once
// Nothing may escape plugin_main into Planora. The body of every entry point runs
// under this guard: an exception ends the operation, the user is told it could not
// be completed, and the entry point answers what it answers when its work fails.

#include <cstdint>
#include <exception>

namespace PNFC::PluginSupport {

// Tells the user, with a critical alert, that the operation could not be completed.
void AlertOperationFailed() noexcept;

template <class Body>
int32_t RunGuarded(Body&& body, int32_t answerOnFailure) noexcept {
  try {
    return body();
  } catch (...) {
    AlertOperationFailed();
    return answerOnFailure;
  }
}

}  // namespace PNFC::PluginSupport
