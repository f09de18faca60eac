#pragma once
// Geometry of the drawing's objects: bounds, moves and rotations, by object type.
//
// Bounds are axis-aligned, y growing upwards. A line, a polygon and a locus are
// bounded by their points (a polygon's arc vertices by their points alone), a
// rectangle by its box, an arc by the box of its whole circle, a text by TextBounds, a layer and a group by
// their members, a parametric object by its members placed through its entity matrix
// and, for a two-point kind, its two points. Records, formats, data blocks, empty
// containers and empty polygons have none.
//
// A move shifts an object's points and the offset of its entity matrix; a container's
// members move with it, except a parametric object's, which lie in its own
// coordinates and follow its matrix. A rotation turns them the same way about a
// centre. A rectangle turned by anything but a multiple of 90 degrees becomes a
// polygon of its four corners: a new object that takes the rectangle's place.

#include <optional>

#include "planora/contract/Records.h"
#include "planora/standin/Drawing.h"

namespace standin {

// The stand-in's text metric, fixed so that tests can compute sizes by hand: every
// character is kTextCharacterWidth wide and a line kTextHeight high, with the
// insertion point at the bottom left. An empty text has no bounds.
inline constexpr double kTextCharacterWidth = 6;
inline constexpr double kTextHeight = 10;
std::optional<Planora::HostRect> TextBounds(const DrawingObject& text);

std::optional<Planora::HostRect> BoundsOf(const DrawingContent& content, Planora::HostHandle object);

void MoveBy(DrawingContent& content, Planora::HostHandle object, double dx, double dy, double dz);

// Answers the handle of the object afterwards (a new one for a rectangle that became a polygon).
Planora::HostHandle RotateBy(DrawingContent& content, Planora::HostHandle object, Point centre, double degrees);

// The placement of an object at a location, turned by degrees about z (quarter turns exact).
Planora::HostMatrix PlacementMatrix(Point location, double degrees);

// A rectangle with right >= left and top >= bottom.
bool IsValidBox(const Planora::HostRect& box);
Planora::HostRect NormalizedBox(const Planora::HostRect& box);

}  // namespace standin
