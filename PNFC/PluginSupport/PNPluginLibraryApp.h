#pragma once
// The application object of a routine library: keeps the library's routine objects
// and turns each plugin_main action into calls on them.

#include <cstdint>

#include "PNFC/PluginSupport/PNPluginLibraryArgTable.h"
#include "PNFC/PluginSupport/PNPluginLibraryRoutine.h"

namespace PNFC::PluginSupport {

class PNPluginLibraryApp {
 public:
  static constexpr int32_t kMaxRoutines = 255;
  static constexpr int32_t kActionInitialize = -1;
  static constexpr int32_t kActionTerminate = -2;
  // Always set in the answer of Dispatch.
  static constexpr int32_t kDispatchedBit = 4;

  PNPluginLibraryApp() = default;
  virtual ~PNPluginLibraryApp() = default;
  PNPluginLibraryApp(const PNPluginLibraryApp&) = delete;
  PNPluginLibraryApp& operator=(const PNPluginLibraryApp&) = delete;

  // Null, or a routine beyond the 255th, is ignored. The application does not own routines.
  void AddRoutine(PNPluginLibraryRoutine* routine);

  // Action -1 initialise, -2 terminate, or a routine index. userData is the word in
  // which Planora keeps the block of the routines' words between calls.
  virtual int32_t Dispatch(int32_t action, PNPluginLibraryArgTable* arguments, intptr_t* userData);
  // The first non-zero answer of the routines, else 0.
  virtual int32_t DispatchQuery(int32_t code);
  virtual void DispatchAcquire(int32_t code, void** out);
  virtual void DispatchRelease(int32_t code, void* object);

  int32_t RoutineCount() const { return routineCount_; }

 private:
  PNPluginLibraryRoutine* routines_[kMaxRoutines] = {};
  int32_t routineCount_ = 0;
  void** userDataWords_ = nullptr;
};

// The module's one application object, made on first use so that routine objects
// of any translation unit can register with it while statics are being built.
PNPluginLibraryApp& gPluginLibraryApp();

// A module's routine object, registered with the module's application while the
// module's statics are built, before Planora's first call. Define one at namespace
// scope per routine class.
template <class Routine>
struct RoutineRegistration {
  Routine routine;
  RoutineRegistration() { gPluginLibraryApp().AddRoutine(&routine); }
};

}  // namespace PNFC::PluginSupport
