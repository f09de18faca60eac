#pragma once
// Planora's screen updates switched off for a scope: a change of many objects is drawn
// once, and the updates come back on however the scope is left, also by an exception.

#include "PNFC/Host/HostServices.h"

namespace PNFC::Host {

class ScopedUpdatesOff {
 public:
  ScopedUpdatesOff() { HostEnableUpdates(gHostCallback, false); }
  ~ScopedUpdatesOff() { TurnBackOn(); }
  ScopedUpdatesOff(const ScopedUpdatesOff&) = delete;
  ScopedUpdatesOff& operator=(const ScopedUpdatesOff&) = delete;

  // Turns the updates on before the scope ends, for work that must be drawn as it goes;
  // the end of the scope then leaves them as they are.
  void TurnBackOn() {
    if (!off_) return;
    off_ = false;
    HostEnableUpdates(gHostCallback, true);
  }

 private:
  bool off_ = true;
};

}  // namespace PNFC::Host
