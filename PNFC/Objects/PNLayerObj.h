#pragma once
// A layer of the drawing.

#include "PNFC/Objects/PNGroupObj.h"

namespace PNFC::PNObjects {

class PNLayerObj : public PNGroupObj {
 public:
  // Accepts type 31 only; raises PNBadObjectTypeException otherwise.
  explicit PNLayerObj(HostObjectHandle handle);
  ~PNLayerObj() override;

  static bool IsLayer(HostObjectHandle handle);

  // The layer's base elevation; 0 when Planora does not tell it.
  double GetElevation() const;
};

}  // namespace PNFC::PNObjects
