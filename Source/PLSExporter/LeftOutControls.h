#pragma once
// The controls a written script leaves out, told to the user. A control whose type no
// class serves cannot be created by the script, and the chains of right and below
// neighbours through it end there, so the controls that only it leads to are left out
// as well. When the layer holds such a control, one alert names every control the
// script does not create and why: that one by its type, the others as unreached.

#include "Source/CLayerTraverser.h"

namespace PLSExporter {

void TellLeftOutControls(const Formwright::CLayerTraverser& tree);

}  // namespace PLSExporter
