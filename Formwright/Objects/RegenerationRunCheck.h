#pragma once
// The check of a run's kept index, in the builds that make it (see RegenerationRun.h).

#include "Formwright/Objects/LayerIndex.h"

namespace Formwright {

// In a checking build, reads the index's layer afresh and stops the program with a
// message naming the first difference from the kept index; elsewhere does nothing.
void CheckAgainstLayer(const CLayerIndex& kept);

}  // namespace Formwright
