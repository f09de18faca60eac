/*
 * Wraps one Planora folder path, either new from Planora or adopted from one handed out, such as
 * by PNFilePath::GetFolder. SetFromFolderKind and Create return the host's answer. Exists returns
 * the flag Planora stored, or false if it stored none.
 */
#include "PNFC/Files/PNFolderPath.h"

#include <utility>

#include "PNFC/Host/HostInterfaceOperation.h"

namespace PNFC::PNFiles {

using Ops = Planora::IHostFolderPathOps;
using PNFC::Host::CallHostInterface;

PNFolderPath::PNFolderPath() : HostInterfaceWrapper(Planora::IID_IHostFolderPath) {}

PNFolderPath::PNFolderPath(HostInterfacePtr handedOut) : HostInterfaceWrapper(std::move(handedOut)) {}

bool PNFolderPath::SetFromFolderKind(int32_t folderKind, int32_t flag) {
  return CallHostInterface(Get(), &Ops::setFromFolderKind, folderKind, flag);
}

bool PNFolderPath::Exists() const {
  // The flag as Planora stores it; Planora's answer says nothing more.
  bool exists = false;
  CallHostInterface(Get(), &Ops::exists, &exists);
  return exists;
}

bool PNFolderPath::Create() { return CallHostInterface(Get(), &Ops::create); }

}  // namespace PNFC::PNFiles
