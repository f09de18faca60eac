/*
 * Works on Planora rectangles in place, where y grows upwards so that top is at least bottom.
 * IsInverted is the common gate: Center and the four corner queries answer (0, 0) for an inverted
 * rectangle, Offset leaves one unchanged, and Unite replaces one with the rectangle of the given
 * point, so a deliberately inverted rectangle can serve as the seed for collecting bounds.
 */
#include "PNFC/Math/HostRectOps.h"

#include <algorithm>

namespace PNFC::Math {

namespace {

// The point {y, x} of r, or (0, 0) when r has no area to hold it.
Planora::HostPoint2D PointUnlessInverted(const Planora::HostRect& r, double y, double x) {
  if (IsInverted(r)) return {0.0, 0.0};
  // The braces follow the record's y-then-x order, which is why callers pass y first.
  return {y, x};
}

}  // namespace

bool IsInverted(const Planora::HostRect& r) { return r.left > r.right || r.top < r.bottom; }

Planora::HostPoint2D Center(const Planora::HostRect& r) {
  // Example: left 0, right 4, top 2, bottom 0 gives the centre x 2, y 1.
  return PointUnlessInverted(r, (r.top + r.bottom) / 2, (r.left + r.right) / 2);
}

void Offset(Planora::HostRect& r, const Planora::HostPoint2D& d) {
  if (IsInverted(r)) return;
  r.left += d.x;
  r.right += d.x;
  r.top += d.y;
  r.bottom += d.y;
}

void SetFromPoints(Planora::HostRect& r, const Planora::HostPoint2D& a, const Planora::HostPoint2D& b) {
  // Read both points before writing: either may lie inside r's own storage.
  const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
  r.left = std::min(ax, bx);
  r.right = std::max(ax, bx);
  r.top = std::max(ay, by);
  r.bottom = std::min(ay, by);
}

void Unite(Planora::HostRect& r, const Planora::HostPoint2D& p) {
  if (IsInverted(r)) {
    // Starting from a single point makes the first Unite on an inverted seed give a rectangle of
    // zero size rather than one that keeps the seed's edges.
    SetFromPoints(r, p, p);
    return;
  }
  r.left = std::min(r.left, p.x);
  r.right = std::max(r.right, p.x);
  r.bottom = std::min(r.bottom, p.y);
  r.top = std::max(r.top, p.y);
}

Planora::HostPoint2D TopLeft(const Planora::HostRect& r) { return PointUnlessInverted(r, r.top, r.left); }
Planora::HostPoint2D TopRight(const Planora::HostRect& r) { return PointUnlessInverted(r, r.top, r.right); }
Planora::HostPoint2D BotRight(const Planora::HostRect& r) { return PointUnlessInverted(r, r.bottom, r.right); }
Planora::HostPoint2D BotLeft(const Planora::HostRect& r) { return PointUnlessInverted(r, r.bottom, r.left); }

}  // namespace PNFC::Math
