#include "modules/control/ControlDrawing.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CCommonControl.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/PNObjectAttr.h"
#include "PNFC/Objects/PNPolygon2DObj.h"
#include "modules/control/PNPattern.h"

namespace Formwright {

namespace {

constexpr int16_t kPlaceholderPenPattern = -3;

// The square's outline and both diagonals in one closed path.
constexpr double kPlaceholderCorners[][2] = {{100, 100},   {100, -100}, {-100, -100}, {-100, 100},
                                             {-100, -100}, {100, 100},  {100, -100},  {-100, 100}};

void ResetAll(const HandleList& objects) {
  for (HostObjectHandle object : objects) HostResetObject(gHostCallback, object);
}

}  // namespace

bool DrawControl(CFWControlObj& control) {
  CCommonControl* behaviour = control.GetControl();
  if (behaviour == nullptr || control.GetControlData() == nullptr) return false;
  control.SetObjectName(control.GetControlData()->UUID);
  behaviour->Draw();
  ResetAll(control.GetRightLinks());
  ResetAll(control.GetBottomLinks());
  ResetAll(control.GetIncomingLinks());
  return true;
}

void DrawPlaceholder() {
  using namespace PNFC::PNObjects;
  PNPolygon2DObj polygon;
  for (const auto& corner : kPlaceholderCorners) polygon.AddVertex(corner[0], corner[1], 0);
  polygon.SetClosed(true);
  PNObjectAttr attributes(polygon);
  attributes.SetFillNone();
  attributes.SetPenColor(PNFC::Tools::CRGBColor(255, 0, 0));
  SetPenPattern(attributes, PNPattern(kPlaceholderPenPattern));
}

}  // namespace Formwright
