#pragma once
// Raw file contents through Planora's IHostBinaryFile. A file opened through the
// wrapper is closed when the wrapper goes, unless it was closed before.

#include <cstdint>

#include "PNFC/Files/PNFilePath.h"
#include "PNFC/Host/HostInterfaceWrapper.h"
#include "planora/contract/Interfaces.h"

namespace PNFC::PNFiles {

class PNBinaryFile : public Host::HostInterfaceWrapper<Planora::IHostBinaryFile> {
 public:
  // A new binary file from Planora; empty when Planora gives none.
  PNBinaryFile();
  ~PNBinaryFile();
  PNBinaryFile(const PNBinaryFile&) = delete;
  PNBinaryFile& operator=(const PNBinaryFile&) = delete;

  // True when the file is open afterwards.
  bool OpenForReading(const PNFilePath& file);
  bool OpenForWriting(const PNFilePath& file);
  bool Close();

  // The size in bytes of the file opened for reading; true when Planora gave it.
  bool GetSize(uint64_t& size);
  // Up to count bytes from the position into buffer; count becomes the number read.
  bool Read(uint64_t position, uint64_t& count, void* buffer);
  bool Write(uint64_t position, uint64_t size, const void* data);

 private:
  bool Open(const PNFilePath& file, const int32_t (&flags)[4]);

  bool open_ = false;
};

}  // namespace PNFC::PNFiles
