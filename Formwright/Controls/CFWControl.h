#pragma once
// The program's view of one "FormwrightControl" object in the drawing: a parametric
// object wrapper. Its control behaviour (CCommonControl) is made for it by the
// control factory from the object's `type` parameter.
//
// So far it offers what the behaviour itself needs from its owner: the object's
// parameters, its display states and its layer. Loading, saving and the links to the
// neighbouring controls come with the control object code.

#include "PNFC/Objects/PNParametricObj.h"

namespace Formwright {

class CFWControl : public PNFC::PNObjects::PNParametricObj {
 public:
  explicit CFWControl(HostObjectHandle object);
  ~CFWControl() override;
};

}  // namespace Formwright
