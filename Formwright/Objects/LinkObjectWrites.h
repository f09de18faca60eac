#pragma once
// Making and deleting link objects on the drawing. Only the layer's index
// (LayerIndex.cpp) calls these, and LinkObject.cpp, which defines them, is the one other
// file that includes this: every link made or deleted is then in the index, so a run of
// regenerations can keep the index from one to the next.

#include "Formwright/Objects/LinkObject.h"

namespace Formwright {

// Makes a link object as described, puts it on the layer, has Planora relate it to
// the control and deselects it. Answers the link, or null when Planora made none.
HostObjectHandle CreateLinkObject(const SLinkObjectDescription& description);

// Deletes a link object from the drawing.
void DeleteLinkObject(HostObjectHandle link);

}  // namespace Formwright
