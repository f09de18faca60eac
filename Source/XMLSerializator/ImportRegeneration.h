#pragma once
// The regeneration that ends an import. Planora regenerates every object made, in the
// order made but the controls last; the control module draws each control and brings
// its links in step with its neighbours. One round is not always enough: a control
// regenerated before its neighbour takes that neighbour's size as the file gave it, a
// relation given up (a dragged link end that touches nothing, a bottom neighbour that
// is also the right one) leaves its link object to the next regeneration, and the
// controls already on the layer have their IDs moved up by those imported. So the run
// settles the layer after (RegenerationRun.h); a layout whose controls agree with their
// links, imported into an empty layer, as every exported one does, needs nothing more.

#include <vector>

#include "PNFC/Records/RecordTypes.h"

namespace Serializator {

// made: every object of the import in the order made (null for none), on the layer.
// The controls are regenerated after the other objects, since their regenerations may
// delete link objects.
void RegenerateImportedObjects(HostObjectHandle layer, const std::vector<HostObjectHandle>& made);

}  // namespace Serializator
