#pragma once
// An arc or a circle.

#include "PNFC/Objects/PNObject.h"

namespace PNFC::PNObjects {

class PNArcObj : public PNObject {
 public:
  // Accepts type 6; raises PNBadObjectTypeException otherwise.
  explicit PNArcObj(HostObjectHandle handle);
  // A new full circle; a negative radius gives the same circle as its absolute value.
  // Raises PNCannotCreateObjectException when Planora makes none.
  PNArcObj(const Math::PNPoint2D& centre, double radius);
  ~PNArcObj() override;

  // (1e100, 1e100) when Planora does not report it.
  Math::PNPoint2D GetCenter() const;
  // In degrees; 0 for what Planora does not report.
  void GetAngles(double& start, double& sweep) const;
  void SetAngles(double start, double sweep);
};

}  // namespace PNFC::PNObjects
