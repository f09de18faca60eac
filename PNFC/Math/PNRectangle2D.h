#pragma once
// An axis-aligned rectangle of the plane; y grows upwards, so the top edge has the
// largest y. The empty flag only says whether Unite starts afresh: the other operations
// read the corners whatever it says.

#include "PNFC/Math/PNPoint2D.h"

namespace PNFC::Math {

class PNRectangle2D {
 public:
  // Empty, both corners at the origin.
  PNRectangle2D();
  // Runs dx to the right and dy upwards from topLeft; a height downwards is a negative dy.
  PNRectangle2D(const PNPoint2D& topLeft, double dx, double dy);

  void Set(const PNPoint2D& topLeft, double dx, double dy);
  // Any two x and any two y, in any order.
  void SetNormalized(double x1, double x2, double y1, double y2);

  PNPoint2D GetTopLeft() const;
  double GetLeft() const { return topLeft.x; }
  double GetRight() const { return bottomRight.x; }
  double GetTop() const { return topLeft.y; }
  double GetBottom() const { return bottomRight.y; }
  double Width() const;
  double Height() const;

  // Borders included.
  bool Contains(const PNPoint2D& p) const;
  // Strict overlap: rectangles that only touch do not intersect, and neither do two
  // with the same left and the same right edges, whatever their heights.
  bool Intersects(const PNRectangle2D& other) const;

  // Grows the rectangle to hold (x, y); an empty one becomes that single point.
  void Unite(double x, double y);
  // Grows the rectangle to hold both corners of other, whether or not other is empty.
  void Unite(const PNRectangle2D& other);

  bool empty;
  PNPoint2D topLeft;      // x: left edge, y: top edge
  PNPoint2D bottomRight;  // x: right edge, y: bottom edge
};

}  // namespace PNFC::Math
