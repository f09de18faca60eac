/*
 * Reads a layer's controls and link objects in one pass, then answers the regeneration's questions
 * about the other controls from that snapshot and writes the layer only through methods that
 * update the snapshot in the same step. Controls sit in a vector addressed by position, and every
 * control lookup stores those positions. Links sit in a map keyed by a growing order number, and
 * the link lookups store those numbers. Each entry and the lookups that point at it must change
 * together: TakeIn*, Reread and ForgetLink index and unindex in pairs. DifferenceFrom checks two
 * indexes of one layer entry by entry, then lookup by lookup.
 */
#include "Formwright/Objects/LayerIndex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <optional>
#include <sstream>
#include <utility>

#include "Formwright/ControlData/ControlIDCeiling.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/LayerMembers.h"
#include "Formwright/Objects/LinkObject.h"
#include "Formwright/Objects/LinkObjectWrites.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNParameterReader.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Strings/NoCaseCompare.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNPoint3D;
using PNFC::Math::PNRectangle2D;
using PNFC::Math::PNTransformMatrix;
using PNFC::PNObjects::PNLayerObj;
using PNFC::PNObjects::PNObject;
using PNFC::PNObjects::PNObjectIterator;
using PNFC::PNObjects::PNParameterReader;
using PNFC::PNObjects::PNParametricObj;

namespace {

// Where a control lies once snapped: its x and y truncated toward zero, z 0, unturned.
PNTransformMatrix SnappedPlacement(const PNPoint2D& location) {
  // Example: an offset of (12.7, -3.4) gives (12, -3, 0); truncation goes toward zero, so a
  // negative coordinate moves up rather than down.
  return PNTransformMatrix(PNPoint3D(std::trunc(location.x), std::trunc(location.y), 0.0));
}

// Compared bit for bit, so that a write skipped is exactly a write of the same bytes.
bool SamePlacement(const PNTransformMatrix& a, const PNTransformMatrix& b) {
  // The whole host matrix is compared, rotation and z included, so a turned control or one off z 0
  // never matches its snapped form.
  return std::memcmp(a.ToHostMatrix(), b.ToHostMatrix(), sizeof(Planora::HostMatrix)) == 0;
}

// Equal ignoring case, and not empty: a control without a UUID names nobody.
bool IsSameUUIDText(const std::string& a, const std::string& b) {
  // With a empty the result is false even when b is empty too.
  return !a.empty() && PNFC::Strings::CompareNoCase(a.c_str(), b.c_str()) == 0;
}

}  // namespace

// One control's record as TakeInControl read it; its index in controls_ is the position that every
// control lookup stores.
struct CLayerIndex::SControl {
  HostObjectHandle object = nullptr;
  uint32_t ID = 0;
  std::string name;
  std::string UUID;
  // The offset of its entity matrix, not truncated; whole units once it is snapped.
  PNPoint2D location;
  double drawWidth = 0.0;
  double drawHeight = 0.0;
  // Already unrotated, at whole-unit x and y and at z 0: snapping it writes nothing.
  bool onWholeUnits = true;
};

// One link's record; links_ keys it by order number, which linkOrders_, linksBySource_ and
// linksByTarget_ store in turn.
struct CLayerIndex::SLink {
  HostObjectHandle object = nullptr;
  std::string sourceUUID;
  std::string targetUUID;
  // The raw stored value: GetLinks sorts 0 as right and every other value as bottom.
  int32_t kind = 0;
};

// Controls get consecutive positions and links consecutive order numbers, in the order the member
// iterator yields them; every other member is skipped. One CLayerMembers serves the whole walk, so
// each record format is told apart once.
CLayerIndex::CLayerIndex(HostObjectHandle layer) : layer_(layer) {
  CLayerMembers kinds;
  PNObjectIterator member = PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle object = member.GetCurrent(); object != nullptr; object = ++member) {
    const CLayerMembers::SFound found = kinds.Of(object);
    if (found.kind == EMemberKind::kControl) {
      // The slot exists before TakeInControl, which fills controls_[position] in place; Reread
      // reuses that method on an existing slot.
      const std::size_t position = controls_.size();
      controls_.emplace_back();
      TakeInControl(object, *found.reader, position);
    } else if (found.kind == EMemberKind::kLink) {
      TakeInLink(object, *found.reader, nextLinkOrder_++);
    }
  }
}

CLayerIndex::~CLayerIndex() = default;

// Fills the record from the parameters and the entity matrix, then registers it in positions_ and
// the lookups. When the slot is reused, the old values must already be unindexed, or stale keys
// would keep pointing at this position.
void CLayerIndex::TakeInControl(HostObjectHandle object, const PNParameterReader& reader, std::size_t position) {
  SControl& control = controls_[position];
  control.object = object;
  control.ID = static_cast<uint32_t>(reader.GetLong(kParamCtrlID));
  control.name = StringOf(reader.GetString(kParamCtrlName));
  control.UUID = StringOf(reader.GetString(kParamUUID));
  control.drawWidth = reader.GetReal(kParamDrawWidth);
  control.drawHeight = reader.GetReal(kParamDrawHeight);
  PNTransformMatrix placement;
  PNObject(object).GetEntityMatrix(placement);
  const PNPoint3D offset = placement.GetOffset();
  control.location = PNPoint2D(offset.x, offset.y);
  // Example: an unturned matrix at (5, 7, 0) equals its snapped form, so the flag is true; at
  // (5.5, 7, 0), or turned, or with a nonzero z, it is false and SnapControls will write the
  // control.
  control.onWholeUnits = SamePlacement(placement, SnappedPlacement(control.location));
  // Assignment, not insertion, so rereading the same object leaves one entry.
  positions_[object] = position;
  IndexControl(position);
}

// Order numbers only grow, so links_ iterates links in the order they were taken in: the layer's
// order for those the constructor read, then those CreateLink added.
void CLayerIndex::TakeInLink(HostObjectHandle object, const PNParameterReader& reader, uint64_t order) {
  SLink& link = links_[order];
  link.object = object;
  link.sourceUUID = StringOf(reader.GetString(kLinkParamSourceUUID));
  link.targetUUID = StringOf(reader.GetString(kLinkParamTargetUUID));
  link.kind = reader.GetLong(kLinkParamKind);
  linkOrders_[object] = order;
  // An empty UUID is indexed under the empty key; GetLinks returns before looking that key up.
  linksBySource_[link.sourceUUID].insert(order);
  linksByTarget_[link.targetUUID].insert(order);
}

// UnindexControl must see the same field values to remove these keys, so a field may change
// between the two calls only when its lookup is updated by hand, as setID in MoveUpIDs does for
// the ID.
void CLayerIndex::IndexControl(std::size_t position) {
  const SControl& control = controls_[position];
  names_[control.name].insert(position);
  UUIDs_.Add(control.UUID, position);
  IDs_[control.ID].insert(position);
  if (!control.onWholeUnits) notOnWholeUnits_.insert(position);
}

void CLayerIndex::UnindexControl(std::size_t position) {
  const SControl& control = controls_[position];
  // Drops the position under the key and removes the key once its set is empty, so an empty set
  // never makes two otherwise equal lookups differ in LookupDifferenceFrom.
  const auto forget = [position](auto& index, const auto& key) {
    const auto entry = index.find(key);
    if (entry == index.end()) return;
    entry->second.erase(position);
    if (entry->second.empty()) index.erase(entry);
  };
  forget(names_, control.name);
  UUIDs_.Remove(control.UUID, position);
  forget(IDs_, control.ID);
  notOnWholeUnits_.erase(position);
}

// controls_.size() matches no real position, so comparing against it excludes nobody when self is
// not on the layer.
std::size_t CLayerIndex::PositionOf(HostObjectHandle self) const {
  const auto found = positions_.find(self);
  return found == positions_.end() ? controls_.size() : found->second;
}

namespace {

// Whether the positions hold one that is not self's.
bool HoldsOther(const std::set<std::size_t>& positions, std::size_t self) {
  // Example: {3} with self 3 is false; {3} with self 5 is true; {3, 5} is true for any self.
  return positions.size() > 1 || (positions.size() == 1 && *positions.begin() != self);
}

}  // namespace

std::size_t CLayerIndex::FirstOther(const TextPositions& index, const TXString& text, HostObjectHandle self) const {
  const auto entry = index.find(StringOf(text));
  if (entry == index.end()) return controls_.size();
  const std::size_t own = PositionOf(self);
  // The set is ascending, so the first other position is the earliest such control in the layer's
  // order.
  for (const std::size_t position : entry->second)
    if (position != own) return position;
  return controls_.size();
}

bool CLayerIndex::IsNameTaken(HostObjectHandle self, const TXString& name) const {
  return FirstOther(names_, name, self) != controls_.size();
}

bool CLayerIndex::IsUUIDTaken(HostObjectHandle self, const TXString& UUID) const {
  return UUIDs_.IsCarriedBesides(StringOf(UUID), PositionOf(self));
}

bool CLayerIndex::IsIDTaken(HostObjectHandle self, uint32_t ID) const {
  const auto entry = IDs_.find(ID);
  if (entry == IDs_.end()) return false;
  return HoldsOther(entry->second, PositionOf(self));
}

int32_t CLayerIndex::GetLargestID(HostObjectHandle self) const {
  const std::size_t ownPosition = PositionOf(self);
  // IDs_ is ordered by SignedLess, so the reverse walk visits IDs from the largest signed value
  // down. Example: IDs -2, 5 and 9, with 9 held by self alone, give 5.
  for (auto entry = IDs_.rbegin(); entry != IDs_.rend(); ++entry)
    if (HoldsOther(entry->second, ownPosition)) return static_cast<int32_t>(entry->first);
  return 0;
}

HostObjectHandle CLayerIndex::FindControlAt(HostObjectHandle self, const PNPoint2D& point,
                                            const PNRectangle2D& ownArea) const {
  // Both functions share one filter, so the single answer is the first of the list, in the layer's
  // order.
  const HandleList found = FindControlsAt(self, point, ownArea);
  return found.empty() ? nullptr : found.front();
}

HandleList CLayerIndex::FindControlsAt(HostObjectHandle self, const PNPoint2D& point,
                                       const PNRectangle2D& ownArea) const {
  HandleList found;
  for (const SControl& control : controls_) {
    if (control.object == self) continue;
    const PNRectangle2D area(control.location, control.drawWidth, -control.drawHeight);
    // A control that overlaps this one is never its neighbour by position.
    if (area.Contains(point) && !area.Intersects(ownArea)) found.push_back(control.object);
  }
  return found;
}

HostObjectHandle CLayerIndex::FindControlNamed(HostObjectHandle self, const TXString& UUID) const {
  const std::optional<std::size_t> named = UUIDs_.Named(StringOf(UUID), PositionOf(self));
  return named ? controls_[*named].object : nullptr;
}

HandleList CLayerIndex::GetControls(HostObjectHandle self) const {
  HandleList others;
  for (const SControl& control : controls_)
    if (control.object != self) others.push_back(control.object);
  return others;
}

// Outgoing links sort by kind, 0 to right and any other value to bottom. An incoming link is left
// out when its source is the same UUID, so a link from a control to itself appears only among its
// outgoing links. Both walks go through sets of order numbers, so each list follows link order.
SControlLinks CLayerIndex::GetLinks(const TXString& ownUUID) const {
  SControlLinks found;
  const std::string own = StringOf(ownUUID);
  if (own.empty()) return found;
  if (const auto starting = linksBySource_.find(own); starting != linksBySource_.end()) {
    for (const uint64_t order : starting->second) {
      const SLink& link = links_.at(order);
      (link.kind == static_cast<int32_t>(ELinkKind::kRight) ? found.right : found.bottom).push_back(link.object);
    }
  }
  if (const auto ending = linksByTarget_.find(own); ending != linksByTarget_.end()) {
    for (const uint64_t order : ending->second) {
      const SLink& link = links_.at(order);
      if (!IsSameUUIDText(own, link.sourceUUID)) found.incoming.push_back(link.object);
    }
  }
  return found;
}

void CLayerIndex::SnapControls(HostObjectHandle self) {
  const std::size_t ownPosition = PositionOf(self);
  // Only positions flagged off whole units are visited, so controls already snapped get no write;
  // self's position is stepped over and stays in the set.
  for (auto at = notOnWholeUnits_.begin(); at != notOnWholeUnits_.end();) {
    if (*at == ownPosition) {
      ++at;
      continue;
    }
    SControl& control = controls_[*at];
    const PNTransformMatrix snapped = SnappedPlacement(control.location);
    PNObject(control.object).SetEntityMatrix(snapped);
    const PNPoint3D offset = snapped.GetOffset();
    // The stored location becomes the truncated offset, which keeps it equal to what was written.
    control.location = PNPoint2D(offset.x, offset.y);
    control.onWholeUnits = true;
    // erase returns the next element, which keeps the loop valid while the set shrinks.
    at = notOnWholeUnits_.erase(at);
  }
}

void CLayerIndex::MoveUpIDs(HostObjectHandle self, uint32_t from) {
  const auto start = static_cast<int32_t>(from);
  // A clash among the negative IDs a stored layout may hold never renumbers the dialog's
  // other controls: it moves the negative IDs alone. Past the ceiling no ID moves on.
  const int32_t top = start < 0                         ? -1
                      : IsWithinControlIDCeiling(start) ? static_cast<int32_t>(kLargestControlID)
                                                        : start;
  const auto isRaised = [self, start, top](const SControl& control) {
    const auto ID = static_cast<int32_t>(control.ID);
    // Compared as signed values, so a stored negative ID is never read as a large unsigned one.
    return control.object != self && ID >= start && ID <= top;
  };
  // Moves the position from its old key in IDs_ to the new one before writing the parameter, so
  // later GetFirstFreeID calls already see every ID given so far.
  const auto setID = [this](std::size_t position, uint32_t ID) {
    SControl& control = controls_[position];
    // Only the ID changes: the lookups of names and UUIDs stay as they are.
    const auto held = IDs_.find(control.ID);
    held->second.erase(position);
    if (held->second.empty()) IDs_.erase(held);
    control.ID = ID;
    IDs_[control.ID].insert(position);
    PNParametricObj(control.object).SetParameterLong(kParamCtrlID, static_cast<int32_t>(control.ID));
  };
  // The others first, so that the free IDs are looked for among the IDs as they end:
  // none then lands on an ID that a control moving up takes after it.
  std::vector<std::size_t> atTop;
  for (std::size_t position = 0; position < controls_.size(); ++position) {
    const SControl& control = controls_[position];
    if (!isRaised(control)) continue;
    // A control at the top cannot step up by one without leaving its range, so it waits for a free
    // ID instead.
    if (static_cast<int32_t>(control.ID) == top)
      atTop.push_back(position);
    else
      setID(position, control.ID + 1);
  }
  // In the layer's order, each takes the first ID from 4 that no control holds by then,
  // those given before it included, and that self does not keep.
  for (const std::size_t position : atTop) setID(position, GetFirstFreeID(self, kSmallestControlID, from));
}

// One iterator into IDs_ walks up beside the candidate, skipping keys below it in signed order. A
// candidate passes when no other control holds it and it is not the skipped ID. Example: from 4,
// with 4 and 5 held by others, 6 held only by self and 6 skipped, the result is 7.
uint32_t CLayerIndex::GetFirstFreeID(HostObjectHandle self, uint32_t from, std::optional<uint32_t> skipped) const {
  // The IDs held walk up beside the candidate, in their order: no lookup per candidate.
  const std::size_t ownPosition = PositionOf(self);
  const SignedLess less;
  auto entry = IDs_.lower_bound(from);
  for (uint32_t ID = from;; ++ID) {
    while (entry != IDs_.end() && less(entry->first, ID)) ++entry;
    // After the skip, entry->first is not below ID, so equality means the candidate is a held key.
    const bool held = entry != IDs_.end() && entry->first == ID && HoldsOther(entry->second, ownPosition);
    if (!held && ID != skipped) return ID;
  }
}

// Only a control the index already holds is reread, at its old position; a handle whose record no
// longer reads as a control keeps its old entry. The old keys are unindexed before TakeInControl
// overwrites the fields they came from.
void CLayerIndex::Reread(HostObjectHandle control) {
  const auto found = positions_.find(control);
  if (found == positions_.end()) return;
  CLayerMembers kinds;
  const CLayerMembers::SFound record = kinds.Of(control);
  if (record.kind != EMemberKind::kControl) return;
  UnindexControl(found->second);
  TakeInControl(control, *record.reader, found->second);
}

// The description is forced onto this layer. The new link is indexed, with the next order number,
// only when it was made, is not known yet and has this layer as its parent; otherwise the handle
// is returned unindexed.
HostObjectHandle CLayerIndex::CreateLink(SLinkObjectDescription description) {
  description.layer = layer_;
  const HostObjectHandle link = CreateLinkObject(description);
  // Planora puts what is added to a layer after its last object: the link's place in
  // the layer's order is after every link the index holds.
  if (link == nullptr || linkOrders_.count(link) != 0 || PNObject(link).GetParent() != layer_) return link;
  CLayerMembers kinds;
  const CLayerMembers::SFound record = kinds.Of(link);
  if (record.kind == EMemberKind::kLink) TakeInLink(link, *record.reader, nextLinkOrder_++);
  return link;
}

// The object is deleted first; ForgetLink then reads only the index's own copy of the link, not
// the deleted object.
void CLayerIndex::DeleteLink(HostObjectHandle link) {
  DeleteLinkObject(link);
  ForgetLink(link);
}

// An unknown handle is ignored. removed refers into links_, so both lookups read its UUIDs before
// links_.erase.
void CLayerIndex::ForgetLink(HostObjectHandle link) {
  const auto found = linkOrders_.find(link);
  if (found == linkOrders_.end()) return;
  const uint64_t order = found->second;
  const SLink& removed = links_.at(order);
  const auto forget = [order](TextOrders& index, const std::string& key) {
    const auto entry = index.find(key);
    if (entry == index.end()) return;
    entry->second.erase(order);
    if (entry->second.empty()) index.erase(entry);
  };
  forget(linksBySource_, removed.sourceUUID);
  forget(linksByTarget_, removed.targetUUID);
  links_.erase(order);
  linkOrders_.erase(found);
}

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Number(double value) {
  std::ostringstream text;
  // Seventeen significant digits tell any two doubles apart, so a reported mismatch never prints
  // as two equal numbers.
  text << std::setprecision(17) << value;
  return text.str();
}

// Where a control lies, and whether snapping it would write its placement.
std::string Placement(const PNPoint2D& location, bool onWholeUnits) {
  return "(" + Number(location.x) + ", " + Number(location.y) + ")" +
         (onWholeUnits ? "" : " off whole units or turned");
}

}  // namespace

// Checks controls position by position over the shorter list and reports the first field that
// differs, then the counts, then links pairwise in iteration order, then their count, and last the
// lookups. Example: when control 2's IDs are 7 and 8, the result reads control 2 ("its name"): ID
// 7 against 8.
std::string CLayerIndex::DifferenceFrom(const CLayerIndex& other) const {
  if (layer_ != other.layer_) return "another layer";
  const std::size_t controls = std::min(controls_.size(), other.controls_.size());
  for (std::size_t at = 0; at < controls; ++at) {
    const SControl& mine = controls_[at];
    const SControl& theirs = other.controls_[at];
    const std::string which = "control " + std::to_string(at) + " (" + Quoted(mine.name) + ")";
    if (mine.object != theirs.object) return which + ": another object";
    if (mine.ID != theirs.ID)
      return which + ": ID " + std::to_string(mine.ID) + " against " + std::to_string(theirs.ID);
    if (mine.name != theirs.name) return which + ": name against " + Quoted(theirs.name);
    if (mine.UUID != theirs.UUID) return which + ": UUID " + Quoted(mine.UUID) + " against " + Quoted(theirs.UUID);
    // Locations are compared exactly, with no tolerance.
    if (!(mine.location == theirs.location) || mine.onWholeUnits != theirs.onWholeUnits)
      return which + ": placement " + Placement(mine.location, mine.onWholeUnits) + " against " +
             Placement(theirs.location, theirs.onWholeUnits);
    if (mine.drawWidth != theirs.drawWidth || mine.drawHeight != theirs.drawHeight)
      return which + ": drawn size " + Number(mine.drawWidth) + " x " + Number(mine.drawHeight) + " against " +
             Number(theirs.drawWidth) + " x " + Number(theirs.drawHeight);
  }
  if (controls_.size() != other.controls_.size())
    return std::to_string(controls_.size()) + " controls against " + std::to_string(other.controls_.size());

  auto mine = links_.begin();
  auto theirs = other.links_.begin();
  // Links are paired by their place in iteration, not by order number, so indexes that numbered
  // the same links differently still match.
  for (std::size_t at = 0; mine != links_.end() && theirs != other.links_.end(); ++mine, ++theirs, ++at) {
    const SLink& a = mine->second;
    const SLink& b = theirs->second;
    if (a.object != b.object || a.sourceUUID != b.sourceUUID || a.targetUUID != b.targetUUID || a.kind != b.kind)
      return "link " + std::to_string(at) + ": from " + Quoted(a.sourceUUID) + " to " + Quoted(a.targetUUID) +
             " (kind " + std::to_string(a.kind) + ") against from " + Quoted(b.sourceUUID) + " to " +
             Quoted(b.targetUUID) + " (kind " + std::to_string(b.kind) + ")" +
             (a.object != b.object ? ", another object" : "");
  }
  if (links_.size() != other.links_.size())
    return std::to_string(links_.size()) + " links against " + std::to_string(other.links_.size());
  return LookupDifferenceFrom(other);
}

namespace {

// Keys that compare equal ignoring case are one key, whichever spelling came first.
template <typename Map, typename Less>
bool SameIgnoringCase(const Map& mine, const Map& theirs, Less less) {
  // The two-range std::equal returns false on different lengths. Keys match when neither sorts
  // before the other, and their values must be equal.
  return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(), [&](const auto& a, const auto& b) {
    return !less(a.first, b.first) && !less(b.first, a.first) && a.second == b.second;
  });
}

}  // namespace

std::map<std::string, std::set<HostObjectHandle>, NoCaseStringLess> CLayerIndex::LinkObjectsBy(
    const TextOrders& orders) const {
  std::map<std::string, std::set<HostObjectHandle>, NoCaseStringLess> objects;
  for (const auto& [text, linkOrders] : orders)
    for (const uint64_t order : linkOrders) objects[text].insert(links_.at(order).object);
  return objects;
}

std::string CLayerIndex::LookupDifferenceFrom(const CLayerIndex& other) const {
  // Equality of unordered maps is by content, not by bucket layout.
  if (positions_ != other.positions_) return "the controls' positions";
  if (!SameIgnoringCase(names_, other.names_, NoCaseStringLess())) return "the lookup of names";
  if (!(UUIDs_ == other.UUIDs_)) return "the lookup of UUIDs";
  if (IDs_ != other.IDs_) return "the lookup of IDs";
  if (notOnWholeUnits_ != other.notOnWholeUnits_) return "the controls off whole units";
  // linkOrders_ and links_ must correspond one to one: equal sizes, and each handle's order leads
  // back to a link with that handle.
  if (linkOrders_.size() != links_.size()) return "the lookup of links";
  for (const auto& [object, order] : linkOrders_) {
    const auto link = links_.find(order);
    if (link == links_.end() || link->second.object != object) return "the lookup of links";
  }
  if (!SameIgnoringCase(LinkObjectsBy(linksBySource_), other.LinkObjectsBy(other.linksBySource_), NoCaseStringLess()))
    return "the links by source";
  if (!SameIgnoringCase(LinkObjectsBy(linksByTarget_), other.LinkObjectsBy(other.linksByTarget_), NoCaseStringLess()))
    return "the links by target";
  return std::string();
}

}  // namespace Formwright
