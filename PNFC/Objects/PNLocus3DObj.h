#pragma once
// A 3D locus: a single point in space. It has no entity matrix of its own, so it
// answers the identity for one and moves its point when given one.

#include "PNFC/Objects/PNObject.h"

namespace PNFC::PNObjects {

class PNLocus3DObj : public PNObject {
 public:
  // Accepts type 9; raises PNBadObjectTypeException otherwise.
  explicit PNLocus3DObj(HostObjectHandle handle);
  ~PNLocus3DObj() override;

  void GetEntityMatrix(Math::PNTransformMatrix& out) const override;
  void SetEntityMatrix(const Math::PNTransformMatrix& m) override;

  // (1e100, 1e100, 1e100) when Planora does not report it.
  Math::PNPoint3D GetPoint() const;
  void SetPoint(const Math::PNPoint3D& point);
};

}  // namespace PNFC::PNObjects
