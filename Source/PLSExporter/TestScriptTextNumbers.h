#pragma once
// The numbers the test script's GetPlugInString answers the dialog's texts by: text n
// (1 OK, 2 Cancel, 3 the title, then the label of the control with ID n) at the text
// base plus n, help text n at the help base plus n. GetStr and GetHelpStr add the bases
// to a control's ID, so each base holds for every text of its kind.
//
// The text base is 1000. The help base is 2000 while that keeps every help text's
// number apart from every text's, as it does for IDs below 1000; otherwise the next
// thousand that does. A number is an INTEGER: when no base up to 32767 keeps them apart,
// the export is refused.

#include <cstdint>
#include <vector>

#include "Source/PLSExporter/CTextsExporter.h"

namespace PLSExporter {

struct STextBases {
  int32_t text = 0;
  int32_t help = 0;
};

// The bases for the texts of the records; throws CExportRefused when they cannot be kept
// apart within GetPlugInString's numbers.
STextBases TestScriptTextBases(const std::vector<STextRecord>& records);

}  // namespace PLSExporter
