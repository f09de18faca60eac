#pragma once
// A routine object of a routine library: Planora runs the library's routines by
// index, and the library's application object hands each call to its routines.

#include <cstdint>

#include "PNFC/PluginSupport/PNPluginLibraryArgTable.h"

namespace PNFC::PluginSupport {

class PNPluginLibraryRoutine {
 public:
  virtual ~PNPluginLibraryRoutine() = default;

  // Result bits ORed into the answer of initialise and terminate.
  virtual int32_t Initialize() { return 0; }
  virtual int32_t Terminate() { return 0; }
  // The routine's word, which Planora keeps between calls: handed in before each
  // routine call and taken back after it.
  virtual void SetUserData(void* /*data*/) {}
  virtual void* GetUserData() { return nullptr; }
  virtual void Execute(int32_t routineIndex, PNPluginLibraryArgTable& arguments) = 0;
  virtual int32_t Query(int32_t /*code*/) { return 0; }
  virtual void Acquire(int32_t /*code*/, void** out) {
    if (out != nullptr) *out = nullptr;
  }
  virtual void Release(int32_t /*code*/, void* /*object*/) {}
};

}  // namespace PNFC::PluginSupport
