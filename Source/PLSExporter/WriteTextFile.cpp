#include "Source/PLSExporter/WriteTextFile.h"

#include "PNFC/Files/PNTextFile.h"

namespace PLSExporter {

namespace {

// The text files are always given this setting before they are opened.
constexpr int32_t kTextFileOption = 1;

}  // namespace

bool WriteTextFile(PNFC::PNFiles::PNFilePath& file, const CGeneratedLines& lines) {
  PNFC::PNFiles::PNTextFile textFile;
  if (!textFile || !file) return false;
  textFile.SetOption(kTextFileOption);
  file.PrepareForWriting();
  // The wrapper closes the file however the writing ends.
  if (!textFile.OpenForWriting(file)) return false;
  for (const TXString& line : lines.Lines()) textFile.WriteLine(line);
  return true;
}

}  // namespace PLSExporter
