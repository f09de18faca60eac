#pragma once
// Sets the framework up for one plugin_main call and puts it back at the end.
//
// The callback, the interface entry and the main service interface are saved and
// restored together: Planora may call the same module again while one of its
// services runs, and the outer call must go on with its own callback and its own,
// still referenced, IHostServices.

#include "PNFC/Host/HostCallback.h"
#include "planora/contract/Interfaces.h"

namespace PNFC::PluginSupport {

class HostCallFrame {
 public:
  explicit HostCallFrame(HostCallback callback);
  ~HostCallFrame();

  HostCallFrame(const HostCallFrame&) = delete;
  HostCallFrame& operator=(const HostCallFrame&) = delete;

 private:
  HostCallback savedCallback_;
  Planora::HostInterfaceEntry* savedInterfaceEntry_;
  Planora::IHostServices* savedServices_;
};

}  // namespace PNFC::PluginSupport
