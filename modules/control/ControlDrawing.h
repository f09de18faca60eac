#pragma once
// The placeholder that marks a control without a behaviour (or one whose preview Planora
// could not make); the preview itself is CFWControlObj::DrawControl.

#include "PNFC/Records/RecordTypes.h"

namespace Formwright {

// A red square of side 200 round the object's origin with both diagonals, unfilled,
// drawn with pen pattern -3, into the object being regenerated.
void DrawPlaceholder();

// Deletes every member of the object being regenerated: what a preview that failed
// part-way drew, so that the placeholder drawn after it stands alone.
void RemovePartialPreview(HostObjectHandle object);

}  // namespace Formwright
