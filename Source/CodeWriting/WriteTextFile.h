#pragma once
// Writes composed lines into files through Planora's text-file interface, one write
// per line; Planora adds the line ends.

#include "PNFC/Files/PNFilePath.h"
#include "Source/CodeWriting/CGeneratedLines.h"

namespace CodeWriting {

// One file and the lines it is to hold.
struct STextFileOutput {
  PNFC::PNFiles::PNFilePath* file;
  const CGeneratedLines* lines;
};

// Writes one file; false when it cannot be opened or written, and also without the
// text-file interface.
bool WriteTextFile(PNFC::PNFiles::PNFilePath& file, const CGeneratedLines& lines);

// Writes two files that belong together (a script and its Rez source, a class's source
// and header): both are opened before either gets a line, so when one cannot be opened
// neither gets a line (one opened already is left empty, as Planora's open left it).
// Null when both were written whole; else the file that could not be opened or
// written, for the user to be told.
const PNFC::PNFiles::PNFilePath* WriteTextFilePair(const STextFileOutput& first, const STextFileOutput& second);

}  // namespace CodeWriting
