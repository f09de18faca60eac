// The drawing part of a control object's regeneration.

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CCommonControl.h"
#include "Formwright/Objects/CFWControlObj.h"
#include "PNFC/Host/HostServices.h"

namespace Formwright {

namespace {

void ResetAll(const HandleList& objects) {
  for (HostObjectHandle object : objects) HostResetObject(gHostCallback, object);
}

}  // namespace

// Needs both a behaviour and settings. Without either it returns false, draws nothing and leaves
// the object's name unchanged.
bool CFWControlObj::DrawControl() {
  CCommonControl* behaviour = GetControl();
  if (behaviour == nullptr || GetControlData() == nullptr) return false;
  SetObjectName(GetControlData()->UUID);
  behaviour->Draw();
  // After the draw, every link object the load found on either side, and every incoming one, is
  // reset through the host so that it is regenerated.
  ResetAll(GetRightLinks());
  ResetAll(GetBottomLinks());
  ResetAll(GetIncomingLinks());
  return true;
}

}  // namespace Formwright
