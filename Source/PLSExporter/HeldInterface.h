#pragma once
// One reference to a Planora interface that was handed out (not queried): a chosen
// file, a file's folder. Released exactly once, when the holder goes.

#include <memory>

#include "PNFC/Host/HostInterfaces.h"

namespace PLSExporter {

struct SReleaseHostInterface {
  void operator()(void* hostInterface) const { ReleaseHostInterface(hostInterface); }
};

template <class Interface>
using HeldInterface = std::unique_ptr<Interface, SReleaseHostInterface>;

}  // namespace PLSExporter
