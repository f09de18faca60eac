/*
 * An axis-aligned rectangle stored as two corner points with y growing upwards, together with a
 * flag telling Unite whether to start afresh. Set and SetNormalized store corners and clear the
 * flag; Width, Height, Contains and Intersects read the corners directly; and both Unite overloads
 * grow the corners outwards, the rectangle one through two calls of the point one.
 */
#include "PNFC/Math/PNRectangle2D.h"

#include <algorithm>

namespace PNFC::Math {

namespace {

bool StrictlyBetween(double value, double low, double high) { return low < value && value < high; }

}  // namespace

PNRectangle2D::PNRectangle2D() : empty(true), topLeft(0.0, 0.0), bottomRight(0.0, 0.0) {}

// Delegating to the default constructor first means the corners are valid before Set overwrites
// them and clears empty.
PNRectangle2D::PNRectangle2D(const PNPoint2D& corner, double dx, double dy) : PNRectangle2D() { Set(corner, dx, dy); }

void PNRectangle2D::Set(const PNPoint2D& corner, double dx, double dy) {
  topLeft.Set(corner.x, corner.y);
  // Corners are stored as given, with no reordering. Example: corner (0, 10), dx 4, dy -3 gives
  // bottomRight (4, 7), Width 4 and Height 3; a positive dy would make Height negative.
  bottomRight.Set(corner.x + dx, corner.y + dy);
  empty = false;
}

void PNRectangle2D::SetNormalized(double x1, double x2, double y1, double y2) {
  topLeft.Set(std::min(x1, x2), std::max(y1, y2));
  bottomRight.Set(std::max(x1, x2), std::min(y1, y2));
  empty = false;
}

PNPoint2D PNRectangle2D::GetTopLeft() const { return topLeft; }

double PNRectangle2D::Width() const { return bottomRight.x - topLeft.x; }

double PNRectangle2D::Height() const { return topLeft.y - bottomRight.y; }

bool PNRectangle2D::Contains(const PNPoint2D& p) const {
  return topLeft.x <= p.x && p.x <= bottomRight.x && bottomRight.y <= p.y && p.y <= topLeft.y;
}

bool PNRectangle2D::Intersects(const PNRectangle2D& other) const {
  const double aLeft = topLeft.x, aRight = bottomRight.x, aTop = topLeft.y, aBottom = bottomRight.y;
  const double bLeft = other.topLeft.x, bRight = other.bottomRight.x;
  const double bTop = other.topLeft.y, bBottom = other.bottomRight.y;

  const bool otherEdgeInsideX = StrictlyBetween(bLeft, aLeft, aRight) || StrictlyBetween(bRight, aLeft, aRight);
  const bool ownEdgeInsideX = StrictlyBetween(aLeft, bLeft, bRight) || StrictlyBetween(aRight, bLeft, bRight);
  const bool otherEdgeInsideY = StrictlyBetween(bTop, aBottom, aTop) || StrictlyBetween(bBottom, aBottom, aTop);
  const bool ownEdgeInsideY = StrictlyBetween(aTop, bBottom, bTop) || StrictlyBetween(aBottom, bBottom, bTop);
  // Overlap on each axis needs some edge of one rectangle strictly inside the other's span. Spans
  // 0 to 4 against 0 to 4 have no edge strictly inside either, so this answers false.
  return (otherEdgeInsideX || ownEdgeInsideX) && (otherEdgeInsideY || ownEdgeInsideY);
}

void PNRectangle2D::Unite(double x, double y) {
  if (empty) {
    // An empty rectangle collapses onto the point, so the earlier corners, origin included, are
    // not kept.
    topLeft.Set(x, y);
    bottomRight.Set(x, y);
    empty = false;
    return;
  }
  topLeft.Set(std::min(topLeft.x, x), std::max(topLeft.y, y));
  bottomRight.Set(std::max(bottomRight.x, x), std::min(bottomRight.y, y));
}

void PNRectangle2D::Unite(const PNRectangle2D& other) {
  // Take all four edges before the first Unite changes anything: other may be this
  // rectangle, and an empty one would otherwise shrink to its top-left corner.
  const double left = other.topLeft.x, top = other.topLeft.y;
  const double right = other.bottomRight.x, bottom = other.bottomRight.y;
  // The top-left goes first, so an empty receiver takes other's top-left before growing to its
  // bottom-right.
  Unite(left, top);
  Unite(right, bottom);
}

}  // namespace PNFC::Math
