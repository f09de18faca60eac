/*
 * Opens, sizes, reads and writes a file through Planora's binary file interface, each method one
 * host call on the wrapped interface. open_ records whether the last open succeeded, so the
 * destructor closes only a file still open.
 */
#include "PNFC/Files/PNBinaryFile.h"

#include "PNFC/Host/HostInterfaceOperation.h"

namespace PNFC::PNFiles {

using Ops = Planora::IHostBinaryFileOps;
using PNFC::Host::CallHostInterface;

namespace {

// Planora's four flags of an open, by what the file is opened for.
constexpr int32_t kReadFlags[4] = {1, 0, 0, 0};
constexpr int32_t kWriteFlags[4] = {0, 1, 0, 1};

}  // namespace

PNBinaryFile::PNBinaryFile() : HostInterfaceWrapper(Planora::IID_IHostBinaryFile) {}

PNBinaryFile::~PNBinaryFile() {
  if (open_) Close();
}

bool PNBinaryFile::Open(const PNFilePath& file, const int32_t (&flags)[4]) {
  // A null path fails without calling Planora. A failed open leaves the wrapper marked closed,
  // even if it was open before.
  open_ = file && CallHostInterface(Get(), &Ops::open, file.Get(), flags[0], flags[1], flags[2], flags[3]);
  return open_;
}

bool PNBinaryFile::OpenForReading(const PNFilePath& file) { return Open(file, kReadFlags); }

bool PNBinaryFile::OpenForWriting(const PNFilePath& file) { return Open(file, kWriteFlags); }

bool PNBinaryFile::Close() {
  // Cleared before the call, so even a failing close leaves nothing for the destructor to close
  // again.
  open_ = false;
  return CallHostInterface(Get(), &Ops::close);
}

bool PNBinaryFile::GetSize(uint64_t& size) { return CallHostInterface(Get(), &Ops::getSize, &size); }

bool PNBinaryFile::Read(uint64_t position, uint64_t& count, void* buffer) {
  return CallHostInterface(Get(), &Ops::read, position, &count, buffer);
}

bool PNBinaryFile::Write(uint64_t position, uint64_t size, const void* data) {
  return CallHostInterface(Get(), &Ops::write, position, size, data);
}

}  // namespace PNFC::PNFiles
