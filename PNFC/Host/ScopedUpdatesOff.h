#pragma once
// Planora's screen updates switched off for a scope: a change of many objects is drawn
// once, and the updates come back on however the scope is left, also by an exception.

#include "PNFC/Host/HostServices.h"

namespace PNFC::Host {

class ScopedUpdatesOff {
 public:
  ScopedUpdatesOff() { HostEnableUpdates(gHostCallback, false); }
  ~ScopedUpdatesOff() { HostEnableUpdates(gHostCallback, true); }
  ScopedUpdatesOff(const ScopedUpdatesOff&) = delete;
  ScopedUpdatesOff& operator=(const ScopedUpdatesOff&) = delete;
};

}  // namespace PNFC::Host
