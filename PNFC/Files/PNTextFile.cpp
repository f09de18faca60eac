/*
 * Forwards each PNTextFile method to one operation of Planora's text-file table through
 * CallHostInterface, true only on an answer of 0; open_ records a successful open so the
 * destructor closes only files that opened.
 */
#include "PNFC/Files/PNTextFile.h"

#include "PNFC/Host/HostInterfaceOperation.h"

namespace PNFC::PNFiles {

using Ops = Planora::IHostTextFileOps;
using PNFC::Host::CallHostInterface;

PNTextFile::PNTextFile() : HostInterfaceWrapper(Planora::IID_IHostTextFile) {}

PNTextFile::~PNTextFile() {
  if (open_) Close();
}

bool PNTextFile::SetOption(int32_t value) { return CallHostInterface(Get(), &Ops::setOption, value); }

bool PNTextFile::OpenForWriting(const PNFilePath& file) {
  // An empty path short-circuits, so no open is attempted and open_ ends false.
  open_ = file && CallHostInterface(Get(), &Ops::openForWriting, file.Get());
  return open_;
}

bool PNTextFile::WriteLine(const TXString& line) { return CallHostInterface(Get(), &Ops::writeLine, line); }

bool PNTextFile::Close() {
  // Cleared before the call, so a close that fails still leaves nothing for the destructor to
  // close again.
  open_ = false;
  return CallHostInterface(Get(), &Ops::close);
}

}  // namespace PNFC::PNFiles
