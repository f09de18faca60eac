#pragma once
// The checks an export makes of the files the user chose before it writes them.

#include "planora/contract/Interfaces.h"

namespace PLSExporter {

// Planora refuses to have a file written over when it exists and has its second state.
bool IsRefusedForWriting(Planora::IHostFilePath* file);

// The critical alert that names the refused file; nothing of the export is written.
void TellFileRefused(Planora::IHostFilePath* file);

}  // namespace PLSExporter
