#include "Source/CodeWriting/WriteTextFile.h"

#include "PNFC/Files/PNBinaryFile.h"
#include "PNFC/Files/PNFolderPath.h"
#include "PNFC/Files/PNTextFile.h"

namespace CodeWriting {

namespace {

using PNFC::PNFiles::PNBinaryFile;
using PNFC::PNFiles::PNFilePath;
using PNFC::PNFiles::PNFolderPath;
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

// The folder of the file exists afterwards, when Planora can make it.
void MakeFolderOf(const PNFilePath& file) {
  PNFolderPath folder = file.GetFolder();
  if (folder && !folder.Exists()) folder.Create();
}

// What Planora can tell of a file before it is opened for writing, which empties it:
// its folder does not exist (it could not be made), or something stands at its name
// that cannot even be opened for reading (a folder). A file that does not exist yet is
// not opened at all.
bool CannotBeOpened(const PNFilePath& file) {
  const PNFolderPath folder = file.GetFolder();
  if (folder && !folder.Exists()) return true;
  if (!file.Exists()) return false;
  PNBinaryFile probe;  // closes the file however this ends
  return probe && !probe.OpenForReading(file);
}

}  // namespace

bool WriteTextFile(PNFilePath& file, const CGeneratedLines& lines) {
  PNTextFile textFile;
  // The wrapper closes the file however the writing ends.
  return Open(textFile, file) && WriteAndClose(textFile, lines);
}

SPairNotWritten WriteTextFilePair(const STextFileOutput& first, const STextFileOutput& second) {
  for (const STextFileOutput* output : {&first, &second}) MakeFolderOf(*output->file);
  for (const STextFileOutput* output : {&first, &second})
    if (CannotBeOpened(*output->file)) return {output->file, nullptr};
  PNTextFile firstFile;
  PNTextFile secondFile;
  if (!Open(firstFile, *first.file)) return {first.file, nullptr};
  if (!Open(secondFile, *second.file)) return {second.file, first.file};
  const bool firstWritten = WriteAndClose(firstFile, *first.lines);
  const bool secondWritten = WriteAndClose(secondFile, *second.lines);
  if (!firstWritten) return {first.file, nullptr};
  return {secondWritten ? nullptr : second.file, nullptr};
}

}  // namespace CodeWriting
