#include "Source/ConvertedRelations.h"

#include <utility>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/LayerIndex.h"
#include "PNFC/Math/PNRectangle2D.h"
#include "PNFC/Objects/PNParametricObj.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNRectangle2D;
using PNFC::PNObjects::PNParametricObj;

namespace {

// An old control with no neighbour on that side holds its record's default there,
// (0, 0): the control's own corner, where no neighbour is looked for.
bool LeadsSomewhere(const PNPoint2D& end) { return end.x != 0.0 || end.y != 0.0; }

}  // namespace

bool HasLinkPointsToFollow(const std::vector<SConvertedControl>& controls) {
  for (const SConvertedControl& control : controls)
    if (LeadsSomewhere(control.rightLinkEnd) || LeadsSomewhere(control.bottomLinkEnd)) return true;
  return false;
}

SConvertedRelations SetConvertedRelations(HostObjectHandle layer, const std::vector<SConvertedControl>& controls) {
  SConvertedRelations result;
  if (!HasLinkPointsToFollow(controls)) return result;
  // One reading of the layer, with every control as drawn: nothing is drawn or moved
  // while the neighbours are looked up.
  const CLayerIndex drawn(layer);
  for (std::size_t at = 0; at < controls.size(); ++at) {
    const SConvertedControl& control = controls[at];
    PNParametricObj object(control.object);
    // The control's area as its regeneration measures it: from its place, as drawn.
    const PNPoint2D location = object.GetLocation();
    const PNRectangle2D ownArea(location, object.GetParameterReal(kParamDrawWidth),
                                -object.GetParameterReal(kParamDrawHeight));
    const auto neighbourAt = [&](const PNPoint2D& end) -> TXString {
      if (!LeadsSomewhere(end)) return TXString();
      const HostObjectHandle neighbour = drawn.FindControlAt(control.object, location + end, ownArea);
      return neighbour == nullptr ? TXString() : PNParametricObj(neighbour).GetParameterString(kParamUUID);
    };
    const TXString right = neighbourAt(control.rightLinkEnd);
    TXString bottom = neighbourAt(control.bottomLinkEnd);
    // One relation per pair of controls: the right one, as a control's links keep it.
    if (bottom.GetLength() != 0 && bottom.CompareNoCase(right.GetText()) == 0) bottom = TXString();
    if (right.GetLength() == 0 && bottom.GetLength() == 0) continue;

    SRefusedRelations refused{at, {}};
    for (const auto& [parameter, UUID] : {std::pair{kParamRightUUID, right}, std::pair{kParamBottomUUID, bottom}})
      if (UUID.GetLength() != 0 && !object.SetParameterString(parameter, UUID)) refused.parameters.push_back(parameter);
    if (refused.parameters.empty())
      result.related.push_back(control.object);
    else
      result.refused.push_back(std::move(refused));
  }
  return result;
}

}  // namespace Formwright
