#pragma once
// A 2D locus: a single marked point.

#include "PNFC/Objects/PNObject.h"

namespace PNFC::PNObjects {

class PNLocus2DObj : public PNObject {
 public:
  // Accepts type 17; raises PNBadObjectTypeException otherwise.
  explicit PNLocus2DObj(HostObjectHandle handle);
  ~PNLocus2DObj() override;

  // (1e100, 1e100) when Planora does not report it.
  Math::PNPoint2D GetPoint() const;
  void SetPoint(const Math::PNPoint2D& point);
};

}  // namespace PNFC::PNObjects
