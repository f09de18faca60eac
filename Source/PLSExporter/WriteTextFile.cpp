#include "Source/PLSExporter/WriteTextFile.h"

#include "PNFC/Host/HostInterfaces.h"

namespace PLSExporter {

namespace {

// The text files are always given this setting before they are opened.
constexpr int32_t kTextFileOption = 1;

// Closes the open file however the writing ends.
class COpenTextFile {
 public:
  explicit COpenTextFile(Planora::IHostTextFile* file) : file_(file) {}
  ~COpenTextFile() { file_->ops->close(file_); }
  COpenTextFile(const COpenTextFile&) = delete;
  COpenTextFile& operator=(const COpenTextFile&) = delete;

 private:
  Planora::IHostTextFile* file_;
};

}  // namespace

bool WriteTextFile(Planora::IHostFilePath* file, const CGeneratedLines& lines) {
  HostInterfacePtr held(Planora::IID_IHostTextFile);
  auto* textFile = held.As<Planora::IHostTextFile>();
  if (textFile == nullptr || file == nullptr) return false;
  textFile->ops->setOption(textFile, kTextFileOption);
  file->ops->prepareForWriting(file);
  if (textFile->ops->openForWriting(textFile, file) != 0) return false;
  const COpenTextFile open(textFile);
  for (const TXString& line : lines.Lines()) textFile->ops->writeLine(textFile, line);
  return true;
}

}  // namespace PLSExporter
