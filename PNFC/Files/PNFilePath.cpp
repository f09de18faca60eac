/*
 * Wraps one Planora file path. Setters pass their arguments to a single host call and return its
 * answer. Text and flag getters go through TextOf and FlagOf, which ignore the answer and return
 * what Planora stored. A path is either new from Planora or adopts one handed out, such as by the
 * chooser, and GetFolder hands out a PNFolderPath the same way.
 */
#include "PNFC/Files/PNFilePath.h"

#include <utility>

#include "PNFC/Host/HostInterfaceOperation.h"

namespace PNFC::PNFiles {

using Ops = Planora::IHostFilePathOps;
using PNFC::Host::CallHostInterface;

namespace {

using TextOperation = decltype(Ops::getFullPath);
using FlagOperation = decltype(Ops::exists);

// A text Planora writes where the pointer points; empty when it writes none.
TXString TextOf(Planora::IHostFilePath* file, TextOperation Ops::*member) {
  TXString text;
  CallHostInterface(file, member, &text);
  return text;
}

// A flag Planora stores where the pointer points; its answer says nothing more.
bool FlagOf(Planora::IHostFilePath* file, FlagOperation Ops::*member) {
  // Starts false, so a failed call reads as false.
  bool flag = false;
  CallHostInterface(file, member, &flag);
  return flag;
}

}  // namespace

PNFilePath::PNFilePath() : HostInterfaceWrapper(Planora::IID_IHostFilePath) {}

// Takes over the handed-out pointer instead of asking Planora for a new path.
PNFilePath::PNFilePath(HostInterfacePtr handedOut) : HostInterfaceWrapper(std::move(handedOut)) {}

bool PNFilePath::SetFromFolderKind(int32_t folderKind, int32_t flag, const TXString& name) {
  return CallHostInterface(Get(), &Ops::setFromFolderKind, folderKind, flag, name);
}

bool PNFilePath::SetFromFolder(const PNFolderPath& folder, const TXString& name) {
  return CallHostInterface(Get(), &Ops::setFromFolder, folder.Get(), name);
}

bool PNFilePath::Exists() const { return FlagOf(Get(), &Ops::exists); }

bool PNFilePath::HasSecondState() const { return FlagOf(Get(), &Ops::getSecondState); }

bool PNFilePath::IsRefusedForWriting() const {
  // Both flags are asked for, in this order, before they are combined, so Planora sees both calls
  // even when the file does not exist.
  const bool exists = Exists();
  const bool secondState = HasSecondState();
  return exists && secondState;
}

TXString PNFilePath::GetFullPath() const { return TextOf(Get(), &Ops::getFullPath); }

TXString PNFilePath::GetExtension() const { return TextOf(Get(), &Ops::getExtension); }

bool PNFilePath::SetExtension(const TXString& extension) {
  return CallHostInterface(Get(), &Ops::setExtension, extension);
}

TXString PNFilePath::GetNameWithoutExtension() const { return TextOf(Get(), &Ops::getNameWithoutExtension); }

PNFolderPath PNFilePath::GetFolder() const {
  // The folder pointer Planora hands out is adopted rather than requested anew.
  return PNFolderPath(PNFC::Host::ReceiveHostInterface<Planora::IHostFolderPath>(Get(), &Ops::getFolder));
}

bool PNFilePath::PrepareForWriting() { return CallHostInterface(Get(), &Ops::prepareForWriting); }

}  // namespace PNFC::PNFiles
