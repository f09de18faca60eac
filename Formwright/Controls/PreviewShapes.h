#pragma once
// The pieces every control preview is built from: its texts and how they measure, the
// rectangle most previews draw, the plain attributes and the sizes written back.
// Everything is drawn in the coordinates of the object being regenerated: origin at the
// top left of the preview, y growing upwards.

#include <cstdint>

#include "PNFC/Objects/CRGBColor.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

class CCommonControl;
class CControlData;

struct STextExtent {
  double width = 0;
  double height = 0;
};

// A text with its insertion point at the origin; 0 when Planora makes none.
HostObjectHandle CreatePreviewText(const TXString& text);
// The text's extent; 0 by 0 when Planora gives it no bounds.
STextExtent MeasureText(HostObjectHandle text);

// A computed size is stored truncated toward zero (PNFC::Math::TruncateToInt32): a
// group size read from a damaged drawing stops at the ends of the 32-bit range.
void StoreDrawnSize(CControlData& data, int32_t width, int32_t height);

// The flag every preview vertex is added or set with; Planora's meaning of it does not
// change the shape.
inline constexpr int32_t kPreviewVertexFlag = 0;

// A closed polygon with the corners (0, 0), (width, 0), (width, -height), (0, -height).
HostObjectHandle NewRectanglePolygon(double width, double height);

// Solid fill and pen in the colours Planora gives a new object.
void SetPlainSolid(HostObjectHandle object);
// No fill, solid pen, colours unchanged.
void SetPlainText(HostObjectHandle object);
// CCommonControl::SetDrawAttributes, skipped for an object Planora did not make: attributes
// set on no object would become the document's defaults for new objects.
void SetFramedAttributes(CCommonControl& control, HostObjectHandle object, bool filled);

// The colour as Planora's palette has it. Taken through the index with black and white
// exchanged as the user's preference says; the attribute setters exchange them again,
// so the preview shows the colour asked for whatever the preference.
PNFC::Tools::CRGBColor PaletteColor(uint8_t red, uint8_t green, uint8_t blue);

// The steps every preview ends with: the ID label put in drawing order against the
// class's text (a null label when none was drawn), then the owner's links.
void FinishPreview(CCommonControl& control, HostObjectHandle text);

}  // namespace Formwright
