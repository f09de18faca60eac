#pragma once
// The prefix header a plug-in gives the dialog classes the C++ export writes: the
// framework's dialog classes, with the names the generated code uses unqualified.

#include "PNFC/Objects/CRGBColor.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/PNDialog.h"
#include "PNFC/UI/PNDialogEventArgs.h"
#include "PNFC/UI/PNTextControls.h"
#include "PNFC/UI/PNValueControls.h"

using namespace PNFC;
using namespace PNFC::PNUI;
