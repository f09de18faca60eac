#pragma once
// Turns a layout drawn with the previous generation of the designer into the current
// form: each old control object becomes a "FormwrightControl" object at its place, the
// old dialog window object becomes the layer's layout settings, and the old objects go.

#include "Formwright/LayoutData/ILayoutDataQuestions.h"
#include "PNFC/Records/RecordTypes.h"

namespace Formwright {

class COldControlsConverter {
 public:
  // Settings already on the layer that cannot be read are told through questions.
  COldControlsConverter(HostObjectHandle layer, ILayoutDataQuestions& questions)
      : layer_(layer), questions_(questions) {}

  // Converts every old object among the layer's direct members in one pass.
  void Convert();

 private:
  HostObjectHandle layer_;
  ILayoutDataQuestions& questions_;
};

}  // namespace Formwright
