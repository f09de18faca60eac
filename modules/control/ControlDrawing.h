#pragma once
// The drawing part of a control object's regeneration: its preview, or the placeholder
// that marks a control without a behaviour (or one whose preview Planora could not make).

#include "Formwright/Objects/CFWControlObj.h"

namespace Formwright {

// Names the object after the control's UUID, draws the preview (which ends by updating
// the links) and regenerates every link object joined to the control. False, with
// nothing drawn, without a behaviour. Raises what the preview raises.
bool DrawControl(CFWControlObj& control);

// A red square of side 200 round the object's origin with both diagonals, unfilled,
// drawn with pen pattern -3, into the object being regenerated.
void DrawPlaceholder();

}  // namespace Formwright
