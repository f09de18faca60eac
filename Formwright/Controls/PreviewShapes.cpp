/*
 * Implements the pieces that the previews are built from: text creation and measuring, the
 * rectangle, attribute setters that skip null handles, palette colours, and the closing step.
 */
#include "Formwright/Controls/PreviewShapes.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CCommonControl.h"
#include "Formwright/Controls/CFWControl.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"
#include "PNFC/Math/HostRectOps.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Objects/PNObjectAttr.h"
#include "PNFC/Objects/PNPolygon2DObj.h"

namespace Formwright {

using PNFC::PNObjects::PNObjectAttr;
using PNFC::PNObjects::PNPolygon2DObj;

HostObjectHandle CreatePreviewText(const TXString& text) {
  const PNFC::Math::PNPoint2D origin(0, 0);
  // The counted string and the origin go to Planora's text creation with zero for the other two
  // arguments.
  return HostCreateText(gHostCallback, text.GetCountedString(), origin.ToHostPoint(), 0, 0.0);
}

STextExtent MeasureText(HostObjectHandle text) {
  // Starts inverted, so bounds the host never fills stay inverted and are read as none.
  Planora::HostRect bounds = PNFC::Math::InvertedMaximalRect();
  HostGetObjectBounds(gHostCallback, text, &bounds);
  if (PNFC::Math::IsInverted(bounds)) return STextExtent{};
  // Height is top minus bottom because y grows upwards.
  return STextExtent{bounds.right - bounds.left, bounds.top - bounds.bottom};
}

void StoreDrawnSize(CControlData& data, int32_t width, int32_t height) {
  data.drawWidth = width;
  data.drawHeight = height;
}

HostObjectHandle NewRectanglePolygon(double width, double height) {
  PNPolygon2DObj polygon;
  polygon.AddVertex(0, 0, kPreviewVertexFlag);
  polygon.AddVertex(width, 0, kPreviewVertexFlag);
  polygon.AddVertex(width, -height, kPreviewVertexFlag);
  polygon.AddVertex(0, -height, kPreviewVertexFlag);
  polygon.SetClosed(true);
  return polygon.GetHandle();
}

void SetPlainSolid(HostObjectHandle object) {
  if (object == nullptr) return;
  PNObjectAttr attributes(object);
  attributes.SetFillSolid();
  attributes.SetPenSolid();
}

void SetPlainText(HostObjectHandle object) {
  if (object == nullptr) return;
  PNObjectAttr attributes(object);
  attributes.SetFillNone();
  attributes.SetPenSolid();
}

void SetFramedAttributes(CCommonControl& control, HostObjectHandle object, bool filled) {
  // A null object returns early so that attributes are never set without an object.
  if (object == nullptr) return;
  control.SetDrawAttributes(object, filled);
}

PNFC::Tools::CRGBColor PaletteColor(uint8_t red, uint8_t green, uint8_t blue) {
  // Goes through the palette index with the black and white exchange and back into a colour.
  return PNFC::Tools::CRGBColor(PNFC::Tools::CRGBColor(red, green, blue).GetColorIndex(true));
}

void FinishPreview(CCommonControl& control, HostObjectHandle text) {
  // Orders the ID label against the class's text; the label may be null when no label was drawn.
  HostReorderObject(gHostCallback, control.GetIDLabel(), text);
  // Links are updated only when the control has an owner.
  if (control.GetOwner() != nullptr) control.GetOwner()->UpdateLinks();
}

}  // namespace Formwright
