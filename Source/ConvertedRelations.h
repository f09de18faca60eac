#pragma once
// The relations of the controls converted from the previous generation of the designer.
// An old control's two link points end on its neighbours as the layout was drawn. A
// control finds the neighbour under a link point by the sizes its neighbours are drawn
// at, and a new control has none before its first regeneration: so the neighbours are
// looked up once every converted control has been drawn, whatever the order of the
// controls on the layer, and each is named by its UUID.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Records/RecordTypes.h"

namespace Formwright {

// A new control made for an old one, with the old control's link points (from the
// control's place).
struct SConvertedControl {
  HostObjectHandle old;
  HostObjectHandle object;
  PNFC::Math::PNPoint2D rightLinkEnd;
  PNFC::Math::PNPoint2D bottomLinkEnd;
};

// The texts of a control's relations that its object could not store.
struct SRefusedRelations {
  std::size_t control;  // index into the controls given
  std::vector<int32_t> parameters;
};

struct SConvertedRelations {
  // The controls that name a neighbour now, in the order given: their regeneration
  // draws the links.
  std::vector<HostObjectHandle> related;
  std::vector<SRefusedRelations> refused;
  // The controls (indices into the controls given, in their order) with a link point
  // on a control that stays unconverted: one refused above, one of these, down a chain
  // of any length, or (when old controls stay) none drawn. Converted, each would lose
  // that link point, since the neighbour it names goes; so they stay unconverted too,
  // their old link points kept for the next conversion.
  std::vector<std::size_t> stranded;
  // Those of them (in the same order) whose own link point found no drawn control while
  // old controls stay: it may end on one of those, or on nothing at all.
  std::vector<std::size_t> unfound;
};

// Whether any of the controls has a link point that may end on a neighbour: one other
// than (0, 0), the default of an old control that had no neighbour on that side.
bool HasLinkPointsToFollow(const std::vector<SConvertedControl>& controls);

// Names the neighbour of each link point of the controls, all drawn: the control of
// the layer under it that does not overlap the control, as a dragged link end finds
// it; of several, the outermost (the largest drawn area: a group box, not a control
// inside it), whatever their order on the layer. A right and a bottom link point on one
// neighbour name it once, as the right one; a link point at (0, 0) names none. Neither
// the refused nor the stranded controls are among the related ones. When some old
// controls stay unconverted (their own texts could not be stored), a link point may end
// on one of them, which was never drawn: a control with a link point that finds no
// drawn control is then stranded too, rather than lose it.
SConvertedRelations SetConvertedRelations(HostObjectHandle layer, const std::vector<SConvertedControl>& controls,
                                          bool someOldControlsStay);

}  // namespace Formwright
