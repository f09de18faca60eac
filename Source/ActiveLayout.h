#pragma once
// The active layer as one routine reads it, once: its layout settings (loaded,
// normalised, and told of when the stored ones cannot be read) and, where the routine
// needs them, its members and the control tree built from them. The XML writer and
// the code writers work on this reading rather than on the layer, so no routine walks
// the layer or loads its settings block twice.

#include <memory>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/LayoutData/ILayoutDataQuestions.h"
#include "Source/CLayerTraverser.h"

namespace Formwright {

// How much of the layer a routine reads besides its settings.
enum class ELayerReading {
  kSettings,  // the settings alone: the routine's own worker reads the controls
  kMembers,   // and the layer's members, in the layer's order
  kTree,      // and the control tree made from those members
};

struct SActiveLayout {
  HostObjectHandle layer = nullptr;
  CLayoutData layoutData;
  // The layer's direct members in its order; empty for kSettings or for no layer.
  std::vector<HostObjectHandle> members;
  // Made for kTree only.
  std::unique_ptr<CLayerTraverser> tree;
};

// Reads the active layer: members and tree as asked, then the settings, which are
// normalised; stored settings that cannot be read are told through the questions,
// once, and the defaults take their place.
SActiveLayout LoadActiveLayout(ELayerReading reading, ILayoutDataQuestions& questions);

}  // namespace Formwright
