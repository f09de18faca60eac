#pragma once
// Turns a layout drawn with the previous generation of the designer into the current
// form: each old control object becomes a "FormwrightControl" object at its place, the
// old dialog window object becomes the layer's layout settings, and the old objects go.

#include "PNFC/Records/RecordTypes.h"

namespace Formwright {

class COldControlsConverter {
 public:
  explicit COldControlsConverter(HostObjectHandle layer) : layer_(layer) {}

  // Converts every old object among the layer's direct members in one pass.
  void Convert();

 private:
  HostObjectHandle layer_;
};

}  // namespace Formwright
