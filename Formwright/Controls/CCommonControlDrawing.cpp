// The drawing helpers every control class's preview uses: the fill and pen of a shape,
// and the red label with the control's ID.

#include "Formwright/Controls/CCommonControl.h"
#include "Formwright/Controls/PreviewShapes.h"

#include <cstdint>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"
#include "PNFC/Math/HostRectOps.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Objects/CRGBColor.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNObjectAttr.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

using PNFC::PNObjects::PNObject;
using PNFC::PNObjects::PNObjectAttr;
using PNFC::Tools::CRGBColor;

void CCommonControl::SetDrawAttributes(HostObjectHandle object, bool filled) {
  PNObject drawn(object);
  PNObjectAttr& attributes = drawn.GetObjectAttr();
  if (filled) {
    attributes.SetFillSolid();
    attributes.SetFillColor(PaletteColor(200, 200, 200));
  } else {
    attributes.SetFillNone();
  }
  attributes.SetPenSolid();
  attributes.SetPenColor(PaletteColor(0, 0, 0));
}

void CCommonControl::DrawControlID() {
  const CControlData* data = GetControlData();
  if (data == nullptr) return;
  idLabel_ = nullptr;
  if (!GetLayoutData().GetShowControlIDs()) return;

  TXString text;
  // Shown as Planora shows the stored parameter: a signed 32-bit number.
  text.Format("%d", static_cast<int32_t>(data->ID));
  const PNFC::Math::PNPoint2D origin(0, 0);
  idLabel_ = HostCreateText(gHostCallback, text.GetCountedString(), origin.ToHostPoint(), 0, 0.0);
  // Attributes set without an object would change the document's defaults instead.
  if (idLabel_ == nullptr) return;

  Planora::HostRect bounds = PNFC::Math::InvertedMaximalRect();
  HostGetObjectBounds(gHostCallback, idLabel_, &bounds);
  const double height = PNFC::Math::IsInverted(bounds) ? 0.0 : bounds.top - bounds.bottom;
  // Both offsets are half the height: the label sits up and to the left of the
  // control's corner by the same amount.
  HostMoveObject(gHostCallback, idLabel_, -height / 2, height / 2);

  PNObjectAttr attributes(idLabel_);
  attributes.SetPenSolid();
  attributes.SetFillNone();
  attributes.SetPenColor(PaletteColor(255, 0, 0));
}

}  // namespace Formwright
