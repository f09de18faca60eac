#pragma once
// A text file written line by line through Planora's IHostTextFile; Planora adds the
// line ends. A file opened through the wrapper is closed when the wrapper goes, unless
// it was closed before.

#include <cstdint>

#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Host/HostInterfaceWrapper.h"
#include "PNFC/Strings/TXString.h"
#include "planora/contract/Interfaces.h"

namespace PNFC::PNFiles {

class PNTextFile : public Host::HostInterfaceWrapper<Planora::IHostTextFile> {
 public:
  // A new text file from Planora; empty when Planora gives none.
  PNTextFile();
  ~PNTextFile();
  PNTextFile(const PNTextFile&) = delete;
  PNTextFile& operator=(const PNTextFile&) = delete;

  // A setting given before the file is opened; its meaning is Planora's.
  bool SetOption(int32_t value);
  // True when the file is open for writing afterwards.
  bool OpenForWriting(const PNFilePath& file);
  bool WriteLine(const TXString& line);
  bool Close();

 private:
  bool open_ = false;
};

}  // namespace PNFC::PNFiles
