#include "Source/CodeWriting/WriteTextFile.h"

#include "PNFC/Files/PNTextFile.h"

namespace CodeWriting {

namespace {

using PNFC::PNFiles::PNFilePath;
using PNFC::PNFiles::PNTextFile;

// The text files are always given this setting before they are opened.
constexpr int32_t kTextFileOption = 1;

bool Open(PNTextFile& textFile, PNFilePath& file) {
  if (!textFile || !file) return false;
  textFile.SetOption(kTextFileOption);
  file.PrepareForWriting();
  return textFile.OpenForWriting(file);
}

// Writes every line, then closes the file; false when Planora refused any of it.
bool WriteAndClose(PNTextFile& textFile, const CGeneratedLines& lines) {
  bool written = true;
  for (const TXString& line : lines.Lines()) written = textFile.WriteLine(line) && written;
  return textFile.Close() && written;
}

}  // namespace

bool WriteTextFile(PNFilePath& file, const CGeneratedLines& lines) {
  PNTextFile textFile;
  // The wrapper closes the file however the writing ends.
  return Open(textFile, file) && WriteAndClose(textFile, lines);
}

const PNFilePath* WriteTextFilePair(const STextFileOutput& first, const STextFileOutput& second) {
  PNTextFile firstFile;
  PNTextFile secondFile;
  if (!Open(firstFile, *first.file)) return first.file;
  if (!Open(secondFile, *second.file)) return second.file;
  const bool firstWritten = WriteAndClose(firstFile, *first.lines);
  const bool secondWritten = WriteAndClose(secondFile, *second.lines);
  if (!firstWritten) return first.file;
  return secondWritten ? nullptr : second.file;
}

}  // namespace CodeWriting
