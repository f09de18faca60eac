#pragma once
// Operations on Planora's own rectangles, for code that works on them without converting.
// An inverted rectangle (left > right or top < bottom) stands for no area; the corners and
// the centre of one are (0, 0).

#include "planora/contract/Records.h"

namespace PNFC::Math {

bool IsInverted(const Planora::HostRect& r);

Planora::HostPoint2D Center(const Planora::HostRect& r);

// Moves a rectangle by d; an inverted one has nowhere to move and stays as it is.
void Offset(Planora::HostRect& r, const Planora::HostPoint2D& d);

// The smallest rectangle holding both points.
void SetFromPoints(Planora::HostRect& r, const Planora::HostPoint2D& a, const Planora::HostPoint2D& b);

// Grows r to hold p; an inverted r becomes the rectangle of p alone.
void Unite(Planora::HostRect& r, const Planora::HostPoint2D& p);

Planora::HostPoint2D TopLeft(const Planora::HostRect& r);
Planora::HostPoint2D TopRight(const Planora::HostRect& r);
Planora::HostPoint2D BotRight(const Planora::HostRect& r);
Planora::HostPoint2D BotLeft(const Planora::HostRect& r);

}  // namespace PNFC::Math
