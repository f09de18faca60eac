/*
 * Draws the previews that several control classes share: a text alone, a box sized from its text,
 * a check or radio mark beside a label, and a button outline. Each public function first draws the
 * ID label with DrawControlID, then makes and measures its text at the origin. It stores the
 * truncated size in the control's settings and builds its shapes rightward and downward (negative
 * y). It ends with FinishPreview, which must come last because it orders the ID label against the
 * text just made.
 */
#include "Formwright/Controls/PreviewDrawings.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CCommonControl.h"
#include "Formwright/Controls/PreviewShapes.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/Scalars.h"
#include "PNFC/Objects/PNArcObj.h"
#include "PNFC/Objects/PNLine2DObj.h"
#include "PNFC/Objects/PNObjectAttr.h"
#include "PNFC/Objects/PNPolygon2DObj.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::Math::TruncateToInt32;
using PNFC::PNObjects::PNArcObj;
using PNFC::PNObjects::PNLine2DObj;
using PNFC::PNObjects::PNObjectAttr;
using PNFC::PNObjects::PNPolygon2DObj;

namespace {

// The label stands this many text heights right of the mark.
constexpr double kLabelOffsetInHeights = 3.0 * 0.5;

// An h by h square hanging down from the origin, filled by the control's attributes. When checked,
// two diagonals are drawn inset by h/10; for h = 10 they run (1,-1)–(9,-9) and (9,-1)–(1,-9).
void DrawCheckMark(CCommonControl& control, double h, bool checked) {
  PNPolygon2DObj square;
  square.AddVertex(0, 0, kPreviewVertexFlag);
  square.AddVertex(h, 0, kPreviewVertexFlag);
  square.AddVertex(h, -h, kPreviewVertexFlag);
  square.AddVertex(0, -h, kPreviewVertexFlag);
  control.SetDrawAttributes(square.GetHandle(), true);
  if (checked) {
    const double inset = h / 10;
    const PNLine2DObj down(inset, -inset, h - inset, -(h - inset));
    SetFramedAttributes(control, down.GetHandle(), false);
    const PNLine2DObj up(h - inset, -inset, inset, -(h - inset));
    SetFramedAttributes(control, up.GetHandle(), false);
  }
  square.SetClosed(true);
}

// A ring of radius h/2 centred at (h/2, -h/2), so it fills the same square as the check mark. When
// checked, a dot of radius h/2 - h/5 = 0.3h is added; for h = 10 that is radius 3 inside radius 5.
void DrawRadioMark(CCommonControl& control, double h, bool checked) {
  const PNPoint2D centre(0.5 * h, -0.5 * h);
  const PNArcObj ring(centre, 0.5 * h);
  control.SetDrawAttributes(ring.GetHandle(), true);
  if (checked) {
    const PNArcObj dot(centre, 0.5 * h - h / 5);
    control.SetDrawAttributes(dot.GetHandle(), true);
    // Black goes through PaletteColor so that the user's black and white exchange does not turn
    // the dot white.
    PNObjectAttr(dot.GetHandle()).SetFillColor(PaletteColor(0, 0, 0));
  }
}

}  // namespace

void DrawTextPreview(CCommonControl& control, const TXString& text) {
  control.DrawControlID();
  const HostObjectHandle drawn = CreatePreviewText(text);
  SetFramedAttributes(control, drawn, false);
  const STextExtent extent = MeasureText(drawn);
  // A text without bounds measures 0 by 0, so the stored size is then 0 by 0.
  StoreDrawnSize(*control.GetControlData(), TruncateToInt32(extent.width), TruncateToInt32(extent.height));
  FinishPreview(control, drawn);
}

// The text is made twice. The first copy is only measured and then deleted; the second is made
// after the box so that it lies in front of it.
void DrawBoxPreview(CCommonControl& control, const TXString& text, const SBoxLook& look) {
  control.DrawControlID();
  const HostObjectHandle measuring = CreatePreviewText(text);
  const STextExtent extent = MeasureText(measuring);
  const int32_t width = TruncateToInt32(extent.width * look.widthFactor);
  // Worked example with kListLook and a text 30 by 10: W = 60 and H = 50. With square set, H takes
  // W's value instead.
  const int32_t height = look.square ? width : TruncateToInt32(extent.height * look.heightFactor);
  StoreDrawnSize(*control.GetControlData(), width, height);
  HostDeleteObject(gHostCallback, measuring, 1);

  const HostObjectHandle box = NewRectanglePolygon(width, height);
  const HostObjectHandle drawn = CreatePreviewText(text);
  // A framed look gives an unfilled box and a filled text; otherwise both get the plain solid and
  // plain text attributes.
  if (look.framed) {
    control.SetDrawAttributes(box, false);
    SetFramedAttributes(control, drawn, true);
  } else {
    SetPlainSolid(box);
    SetPlainText(drawn);
  }
  FinishPreview(control, drawn);
}

void DrawMarkPreview(CCommonControl& control, EMark mark) {
  control.DrawControlID();
  CControlData& data = *control.GetControlData();
  const HostObjectHandle label = CreatePreviewText(data.label);
  SetFramedAttributes(control, label, false);
  const STextExtent extent = MeasureText(label);
  const double h = extent.height;
  // The width leaves room for the mark: a label 30 wide and 10 high stores 30 + 15 = 45 by 10.
  StoreDrawnSize(data, TruncateToInt32(extent.width + h * kLabelOffsetInHeights), TruncateToInt32(h));

  // Any mark other than kCheckBox draws the radio mark.
  if (mark == EMark::kCheckBox)
    DrawCheckMark(control, h, data.checkValue);
  else
    DrawRadioMark(control, h, data.checkValue);
  // The label was made at the origin, where the mark now is; it moves right by 1.5h.
  HostMoveObject(gHostCallback, label, h * kLabelOffsetInHeights, 0);
  FinishPreview(control, label);
}

void DrawButtonPreview(CCommonControl& control) {
  control.DrawControlID();
  CControlData& data = *control.GetControlData();
  // Made before the label so that it lies behind it; its corners are known only once
  // the label is measured.
  PNPolygon2DObj outline;
  constexpr int32_t kCorners = 8;
  // The eight placeholder vertices all sit at the origin until the label is measured; the loop at
  // the end replaces them.
  for (int32_t i = 0; i < kCorners; ++i) outline.AddVertex(0, 0, kPreviewVertexFlag);
  outline.SetClosed(true);
  control.SetDrawAttributes(outline.GetHandle(), true);

  const HostObjectHandle label = CreatePreviewText(data.label);
  SetFramedAttributes(control, label, false);
  const STextExtent extent = MeasureText(label);
  // A margin of h/5 on each side: a text 40 by 10 gives margin 2 and a stored size of 44 by 10,
  // and the label moves right by 2.
  const double margin = extent.height / 5;
  const int32_t width = TruncateToInt32(extent.width + margin + margin);
  const int32_t height = TruncateToInt32(extent.height);
  StoreDrawnSize(data, width, height);
  HostMoveObject(gHostCallback, label, margin, 0);

  const double w = width;
  const double h = height;
  // height is an int32_t, so this is integer division: height 10 gives cut 3, not 3.33.
  const double cut = height / 3;
  // With w = 44, h = 10 and cut 3 the corners run (0,-3), (3,0), (41,0), (44,-3), (44,-7),
  // (41,-10), (3,-10), (0,-7).
  const PNPoint2D corners[kCorners] = {{0, -cut},    {cut, 0},      {w - cut, 0}, {w, -cut},
                                       {w, cut - h}, {w - cut, -h}, {cut, -h},    {0, cut - h}};
  for (int32_t i = 0; i < kCorners; ++i) outline.SetCornerVertex(i, corners[i], kPreviewVertexFlag);
  FinishPreview(control, label);
}

}  // namespace Formwright
