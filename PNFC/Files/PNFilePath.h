#pragma once
// The path of one file, through Planora's IHostFilePath: made from a Planora folder or
// handed out by the file chooser. Texts Planora does not give come back empty.

#include <cstdint>

#include "PNFC/Files/PNFolderPath.h"
#include "PNFC/Host/HostInterfaceWrapper.h"
#include "PNFC/Strings/TXString.h"
#include "planora/contract/Interfaces.h"

namespace PNFC::PNFiles {

class PNFilePath : public Host::HostInterfaceWrapper<Planora::IHostFilePath> {
 public:
  // A new file path from Planora; empty when Planora gives none.
  PNFilePath();
  // A path Planora handed out (a chosen file), with its reference.
  explicit PNFilePath(HostInterfacePtr handedOut);

  // The file of that name in one of Planora's own folders; true on success.
  bool SetFromFolderKind(int32_t folderKind, int32_t flag, const TXString& name);
  // The file of that name in the folder; true on success.
  bool SetFromFolder(const PNFolderPath& folder, const TXString& name);

  bool Exists() const;
  // A second state of the file, whose meaning is Planora's.
  bool HasSecondState() const;
  // Planora refuses to have a file written over when it exists and has its second state.
  bool IsRefusedForWriting() const;

  // The full path, for messages.
  TXString GetFullPath() const;
  // The extension without its dot; empty when the name has none.
  TXString GetExtension() const;
  // Replaces the extension (given without its dot); true on success.
  bool SetExtension(const TXString& extension);
  // The name without its folder and without its extension.
  TXString GetNameWithoutExtension() const;
  // The folder that holds the file; empty when Planora gives none.
  PNFolderPath GetFolder() const;

  // Called once the path is set and before the file is opened for writing.
  bool PrepareForWriting();
};

}  // namespace PNFC::PNFiles
