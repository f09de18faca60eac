/*
 * Draws the placeholder of a control and clears what a failed preview left. Both act on the object
 * being regenerated, and OnRecalculate calls RemovePartialPreview before DrawPlaceholder.
 */
#include "modules/control/ControlDrawing.h"

#include <cstdint>
#include <vector>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/PNObjectAttr.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Objects/PNPattern.h"
#include "PNFC/Objects/PNPolygon2DObj.h"

namespace Formwright {

namespace {

// A negative index, so one of Planora's line styles rather than a fill pattern.
constexpr int16_t kPlaceholderPenPattern = -3;

// The square's outline and both diagonals in one closed path.
constexpr double kPlaceholderCorners[][2] = {{100, 100},   {100, -100}, {-100, -100}, {-100, 100},
                                             {-100, -100}, {100, 100},  {100, -100},  {-100, 100}};

}  // namespace

void DrawPlaceholder() {
  using namespace PNFC::PNObjects;
  PNPolygon2DObj polygon;
  // Every vertex has z = 0; SetClosed then joins the last corner (-100, 100) back to the first
  // (100, 100).
  for (const auto& corner : kPlaceholderCorners) polygon.AddVertex(corner[0], corner[1], 0);
  polygon.SetClosed(true);
  PNObjectAttr attributes(polygon);
  attributes.SetFillNone();
  attributes.SetPenColor(PNFC::Tools::CRGBColor(255, 0, 0));
  attributes.SetPenPattern(PNPattern(kPlaceholderPenPattern));
}

void RemovePartialPreview(HostObjectHandle object) {
  using namespace PNFC::PNObjects;
  // Collected first: deleting a member while walking would lose the way to the next.
  std::vector<HostObjectHandle> drawn;
  PNObjectIterator member = PNParametricObj(object).GetMemberIterator();
  // The walk ends at the first null handle the iterator gives.
  for (HostObjectHandle item = member.GetCurrent(); item != nullptr; item = ++member) drawn.push_back(item);
  for (const HostObjectHandle item : drawn) HostDeleteObject(gHostCallback, item, 1);
}

}  // namespace Formwright
