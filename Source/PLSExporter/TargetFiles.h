#pragma once
// What an export tells the user of a chosen file it may not write.

#include "PNFC/Files/PNFilePath.h"

namespace PLSExporter {

// The critical alert that names the refused file; nothing of the export is written.
void TellFileRefused(const PNFC::PNFiles::PNFilePath& file);

}  // namespace PLSExporter
