#pragma once
// A line; its two points are also how the layout code moves the two-point link objects.

#include "PNFC/Objects/PNObject.h"

namespace PNFC::PNObjects {

class PNLine2DObj : public PNObject {
 public:
  // Any object: the type is not checked.
  explicit PNLine2DObj(HostObjectHandle handle);
  // A new line from (x1, y1) to (x2, y2); the handle stays 0 when Planora makes none.
  PNLine2DObj(double x1, double y1, double x2, double y2);
  ~PNLine2DObj() override;

  // Points Planora does not report stay (1e100, 1e100).
  void GetPoints(Math::PNPoint2D& start, Math::PNPoint2D& end) const;
  void SetPoints(const Math::PNPoint2D& start, const Math::PNPoint2D& end);
};

}  // namespace PNFC::PNObjects
