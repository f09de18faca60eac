#pragma once
// Writes composed lines into a file through Planora's text-file interface, one write
// per line; Planora adds the line ends.

#include "Source/PLSExporter/CGeneratedLines.h"
#include "planora/contract/Interfaces.h"

namespace PLSExporter {

// A file that cannot be opened is skipped silently, as Planora gives no reason a user
// could act on; false then, and also without the text-file interface.
bool WriteTextFile(Planora::IHostFilePath* file, const CGeneratedLines& lines);

}  // namespace PLSExporter
