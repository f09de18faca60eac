#pragma once
// One folder, through Planora's IHostFolderPath.

#include <cstdint>

#include "PNFC/Host/HostInterfaceWrapper.h"
#include "planora/contract/Interfaces.h"

namespace PNFC::PNFiles {

class PNFolderPath : public Host::HostInterfaceWrapper<Planora::IHostFolderPath> {
 public:
  // A new folder path from Planora; empty when Planora gives none.
  PNFolderPath();
  // A folder Planora handed out (a file's folder), with its reference.
  explicit PNFolderPath(HostInterfacePtr handedOut);

  // One of Planora's own folders; true on success.
  bool SetFromFolderKind(int32_t folderKind, int32_t flag);
  bool Exists() const;
  // Makes the folder exist; true when Planora answered success.
  bool Create();
};

}  // namespace PNFC::PNFiles
