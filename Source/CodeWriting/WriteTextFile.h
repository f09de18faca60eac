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

// What became of two files that belong together and were not both written whole: the
// file that could not be opened or written, and the one the export had opened before
// it, which is left empty (null when none was).
struct SPairNotWritten {
  const PNFC::PNFiles::PNFilePath* failed = nullptr;
  const PNFC::PNFiles::PNFilePath* emptied = nullptr;
};

// Writes two files that belong together (a script and its Rez source, a class's source
// and header), each export alike. The folder of each is made first when it does not
// exist yet. Opening a file for writing empties it, so Planora is first asked of each
// what it can tell before: a file whose folder still does not exist, or whose name is
// taken by something that cannot be opened at all (a folder), is not written, and
// neither is the other. Then both are opened before either gets a line, so when one still
// cannot be opened neither gets a line; one opened already is left empty, as Planora's
// open left it, and is named. Nothing (failed null) when both were written whole.
SPairNotWritten WriteTextFilePair(const STextFileOutput& first, const STextFileOutput& second);

}  // namespace CodeWriting
