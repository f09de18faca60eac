#include "Source/ConvertedRelations.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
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

// A control under a link point, as the choice among several sees it.
struct SCandidate {
  HostObjectHandle object = nullptr;
  double area = 0.0;
  PNPoint2D location;
  TXString UUID;

  explicit SCandidate(HostObjectHandle control) : object(control) {
    const PNParametricObj read(control);
    area = std::fabs(read.GetParameterReal(kParamDrawWidth) * read.GetParameterReal(kParamDrawHeight));
    location = read.GetLocation();
    UUID = read.GetParameterString(kParamUUID);
  }

  // The outermost first: the larger drawn area, then the higher, then the one further
  // left, then the UUID first ignoring case (equal places and sizes).
  bool IsBefore(const SCandidate& other) const {
    if (area != other.area) return area > other.area;
    if (location.y != other.location.y) return location.y > other.location.y;
    if (location.x != other.location.x) return location.x < other.location.x;
    return UUID.CompareNoCase(other.UUID.GetText()) < 0;
  }
};

// Of the controls under a link point, the neighbour: the outermost, whatever their
// order on the layer. A point on a group box and on a control inside it names the
// group box, which shares the control's container, as the tree links neighbours; a
// control inside the group is reached through the group. Null for none.
HostObjectHandle OutermostOf(const HandleList& found) {
  if (found.size() < 2) return found.empty() ? nullptr : found.front();
  SCandidate best(found.front());
  for (std::size_t at = 1; at < found.size(); ++at) {
    SCandidate other(found[at]);
    if (other.IsBefore(best)) best = std::move(other);
  }
  return best.object;
}

// The UUID a neighbour is named by; empty for none.
TXString UUIDOf(HostObjectHandle neighbour) {
  return neighbour == nullptr ? TXString() : PNParametricObj(neighbour).GetParameterString(kParamUUID);
}

// The controls that stay unconverted for a neighbour: those whose link point may end on
// an old control that stays, and every control with a link point on a staying one,
// followed to the end of each chain (each control is taken once).
std::vector<std::size_t> StrandedBy(const std::vector<std::vector<std::size_t>>& namedBy,
                                    const std::vector<SRefusedRelations>& refused,
                                    const std::vector<std::size_t>& unfound) {
  std::vector<bool> staying(namedBy.size(), false);
  std::vector<std::size_t> toFollow;
  for (const SRefusedRelations& control : refused) {
    staying[control.control] = true;
    toFollow.push_back(control.control);
  }
  std::vector<std::size_t> stranded;
  for (const std::size_t control : unfound) {
    staying[control] = true;
    stranded.push_back(control);
    toFollow.push_back(control);
  }
  while (!toFollow.empty()) {
    const std::size_t neighbour = toFollow.back();
    toFollow.pop_back();
    for (const std::size_t control : namedBy[neighbour]) {
      if (staying[control]) continue;
      staying[control] = true;
      stranded.push_back(control);
      toFollow.push_back(control);
    }
  }
  std::sort(stranded.begin(), stranded.end());
  return stranded;
}

}  // namespace

bool HasLinkPointsToFollow(const std::vector<SConvertedControl>& controls) {
  for (const SConvertedControl& control : controls)
    if (LeadsSomewhere(control.rightLinkEnd) || LeadsSomewhere(control.bottomLinkEnd)) return true;
  return false;
}

SConvertedRelations SetConvertedRelations(HostObjectHandle layer, const std::vector<SConvertedControl>& controls,
                                          bool someOldControlsStay) {
  SConvertedRelations result;
  if (!HasLinkPointsToFollow(controls)) return result;
  // One reading of the layer, with every control as drawn: nothing is drawn or moved
  // while the neighbours are looked up.
  const CLayerIndex drawn(layer);
  std::unordered_map<HostObjectHandle, std::size_t> indexOf;
  for (std::size_t at = 0; at < controls.size(); ++at) indexOf.emplace(controls[at].object, at);
  // For each control given, those given that name it.
  std::vector<std::vector<std::size_t>> namedBy(controls.size());
  std::vector<bool> related(controls.size(), false);
  std::vector<std::size_t> unfound;
  for (std::size_t at = 0; at < controls.size(); ++at) {
    const SConvertedControl& control = controls[at];
    PNParametricObj object(control.object);
    // The control's area as its regeneration measures it: from its place, as drawn.
    const PNPoint2D location = object.GetLocation();
    const PNRectangle2D ownArea(location, object.GetParameterReal(kParamDrawWidth),
                                -object.GetParameterReal(kParamDrawHeight));
    const auto neighbourAt = [&](const PNPoint2D& end) -> HostObjectHandle {
      return LeadsSomewhere(end) ? OutermostOf(drawn.FindControlsAt(control.object, location + end, ownArea)) : nullptr;
    };
    const HostObjectHandle rightNeighbour = neighbourAt(control.rightLinkEnd);
    HostObjectHandle bottomNeighbour = neighbourAt(control.bottomLinkEnd);
    // An old control that stays was never drawn, so a link point on it finds nothing:
    // with such a control on the layer, a link point that finds no neighbour is kept.
    const bool endsUnfound = (LeadsSomewhere(control.rightLinkEnd) && rightNeighbour == nullptr) ||
                             (LeadsSomewhere(control.bottomLinkEnd) && bottomNeighbour == nullptr);
    if (someOldControlsStay && endsUnfound) {
      unfound.push_back(at);
      continue;
    }
    const TXString right = UUIDOf(rightNeighbour);
    TXString bottom = UUIDOf(bottomNeighbour);
    // One relation per pair of controls: the right one, as a control's links keep it.
    if (bottom.GetLength() != 0 && bottom.CompareNoCase(right.GetText()) == 0) {
      bottom = TXString();
      bottomNeighbour = nullptr;
    }
    if (right.GetLength() == 0 && bottom.GetLength() == 0) continue;

    for (const HostObjectHandle neighbour : {rightNeighbour, bottomNeighbour}) {
      if (neighbour == nullptr) continue;
      const auto given = indexOf.find(neighbour);
      if (given != indexOf.end()) namedBy[given->second].push_back(at);
    }
    SRefusedRelations refused{at, {}};
    for (const auto& [parameter, UUID] : {std::pair{kParamRightUUID, right}, std::pair{kParamBottomUUID, bottom}})
      if (UUID.GetLength() != 0 && !object.SetParameterString(parameter, UUID)) refused.parameters.push_back(parameter);
    if (refused.parameters.empty())
      related[at] = true;
    else
      result.refused.push_back(std::move(refused));
  }

  result.stranded = StrandedBy(namedBy, result.refused, unfound);
  result.unfound = std::move(unfound);
  for (const std::size_t at : result.stranded) related[at] = false;
  for (std::size_t at = 0; at < controls.size(); ++at)
    if (related[at]) result.related.push_back(controls[at].object);
  return result;
}

}  // namespace Formwright
