#pragma once
// The regeneration that ends an import. Planora regenerates every object made, in the
// order made; the control module then draws each control and brings its links in step
// with its neighbours. One round is not always enough for a layout whose links and
// link ends disagree with its controls: a control regenerated before its neighbour
// takes that neighbour's size as the file gave it, and a relation given up (a dragged
// link end that touches nothing, a bottom neighbour that is also the right one) leaves
// its link object to the next regeneration. So the controls are regenerated again for
// as long as a round changes any of their parameters; a layout whose controls agree
// with their links, as every exported one does, gets the one round.

#include <vector>

#include "PNFC/Records/RecordTypes.h"

namespace Serializator {

// made: every object of the import in the order made (null for none); controls: the
// control objects among them, in the same order.
void RegenerateImportedObjects(const std::vector<HostObjectHandle>& made,
                               const std::vector<HostObjectHandle>& controls);

}  // namespace Serializator
