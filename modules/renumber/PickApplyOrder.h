#pragma once
// The order in which the tool has picked objects regenerated once their IDs are written.
//
// A control regenerated with an ID another control holds moves up every other control
// from that ID on. Regenerated in click order, a control clicked early with a high ID
// would push up one clicked later with a lower ID (after the next ID was stepped down),
// and one not clicked would push up every clicked control above it. By ascending ID,
// each control's regeneration moves only IDs above its own: the controls regenerated
// before it keep theirs, and the tool gives each later control its ID again right before
// its regeneration. Where two clicks took one ID (the next ID stepped back onto it), the
// later click keeps it and the earlier control makes way.

#include <cstddef>
#include <span>
#include <vector>

#include "modules/renumber/PickList.h"

// The places of the picks to regenerate, by ascending ID, picks of one ID in click
// order. An object picked more than once is regenerated once, at its last pick, whose ID
// it ends with; a pick of nothing is left out.
std::vector<std::size_t> PicksInApplyOrder(std::span<const PickedControl> picks);
