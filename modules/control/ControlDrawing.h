#pragma once
// The placeholder that marks a control without a behaviour (or one whose preview Planora
// could not make); the preview itself is CFWControlObj::DrawControl.

namespace Formwright {

// A red square of side 200 round the object's origin with both diagonals, unfilled,
// drawn with pen pattern -3, into the object being regenerated.
void DrawPlaceholder();

}  // namespace Formwright
