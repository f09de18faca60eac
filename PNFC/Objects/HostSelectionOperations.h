#pragma once
// The IHostServices operations that change the drawing's selection and act on it. Each
// does nothing when there is no IHostServices interface for the current call, or
// Planora's table lacks the operation.

#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PNObjects {

void ClearSelection();                       // 620
void SelectObject(HostObjectHandle object);  // 245, with true
// One of Planora's own commands, by its name (such as "Fit to Objects").
void RunCommandByName(const TXString& name);  // 1009

}  // namespace PNFC::PNObjects
