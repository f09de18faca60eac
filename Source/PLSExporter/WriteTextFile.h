#pragma once
// Writes composed lines into a file through Planora's text-file interface, one write
// per line; Planora adds the line ends.

#include "PNFC/Files/PNFilePath.h"
#include "Source/PLSExporter/CGeneratedLines.h"

namespace PLSExporter {

// A file that cannot be opened is skipped silently, as Planora gives no reason a user
// could act on; false then, and also without the text-file interface.
bool WriteTextFile(PNFC::PNFiles::PNFilePath& file, const CGeneratedLines& lines);

}  // namespace PLSExporter
