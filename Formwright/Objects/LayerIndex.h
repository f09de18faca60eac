#pragma once
// What a control object needs of the other objects on its layer: the other controls,
// with what the uniqueness rules and the search for neighbours read of them, and the
// link objects with the UUIDs of the controls they join.
//
// Read in one walk of the layer, each record format looked at once and each member's
// record once. The index answers the questions a regeneration asks of the layer (is
// this name, UUID or ID taken by another control; which control lies under a point;
// which links start or end at a control) without walking the layer again, and it
// writes the layer only through functions that keep it in step. So a regeneration
// costs one walk of the layer, and a run of regenerations that nothing else comes
// between (RegenerationRun.h) can share one walk. It holds its texts in the C++ heap,
// not in Planora's memory, so that it may outlive the module's call that read it.
//
// Which control a UUID names is the rule of UUIDCarriers.h, which the run's stale
// controls (StaleControls.h) and the library's control tree follow too.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Formwright/Objects/NoCaseText.h"
#include "Formwright/Objects/UUIDCarriers.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNRectangle2D.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PNObjects {
class PNParameterReader;
}

namespace Formwright {

struct SLinkObjectDescription;

using HandleList = std::vector<HostObjectHandle>;

// The link objects of a control, in the layer's object order.
struct SControlLinks {
  // Links whose source is the control: of kind 0, of any other kind.
  HandleList right;
  HandleList bottom;
  // Links whose target is the control and whose source is not.
  HandleList incoming;
};

class CLayerIndex {
 public:
  // One walk of the layer.
  explicit CLayerIndex(HostObjectHandle layer);
  ~CLayerIndex();
  CLayerIndex(const CLayerIndex&) = delete;
  CLayerIndex& operator=(const CLayerIndex&) = delete;

  HostObjectHandle GetLayer() const { return layer_; }
  bool HoldsControl(HostObjectHandle control) const { return positions_.count(control) != 0; }

  // Each question is asked of the controls but self (which need not be on the layer),
  // as their parameters and placements are now.
  // Names and UUIDs compare ignoring case; an empty UUID is taken by a control without one.
  bool IsNameTaken(HostObjectHandle self, const TXString& name) const;
  bool IsUUIDTaken(HostObjectHandle self, const TXString& UUID) const;
  bool IsIDTaken(HostObjectHandle self, uint32_t ID) const;
  // The largest in the order of the signed numbers Planora stores; 0 when there is no
  // other control.
  int32_t GetLargestID(HostObjectHandle self) const;
  // The first control in the layer's object order whose area holds the point (borders
  // count) and does not overlap ownArea; null for none.
  HostObjectHandle FindControlAt(HostObjectHandle self, const PNFC::Math::PNPoint2D& point,
                                 const PNFC::Math::PNRectangle2D& ownArea) const;
  // Every such control, in the layer's object order.
  HandleList FindControlsAt(HostObjectHandle self, const PNFC::Math::PNPoint2D& point,
                            const PNFC::Math::PNRectangle2D& ownArea) const;
  // The control the UUID names for self (UUIDCarriers.h); null for none.
  HostObjectHandle FindControlNamed(HostObjectHandle self, const TXString& UUID) const;
  // The other controls in the layer's object order.
  HandleList GetControls(HostObjectHandle self) const;

  // The links of the control whose UUID is stored as ownUUID: none for an empty one.
  SControlLinks GetLinks(const TXString& ownUUID) const;

  // Writes, kept in step.
  // Puts every other control unrotated at whole-unit x and y (truncated toward zero)
  // and at z 0, as loading a control's settings does; writes nothing for a control
  // that already lies so.
  void SnapControls(HostObjectHandle self);
  // Makes room for self at the ID from, which self keeps: every other control whose ID
  // lies from there up to the top of its range moves up by one, and one at the top,
  // whose next ID lies outside the range, takes the first free ID from 4 that is not
  // from instead (one after another in the layer's order, once the others moved). IDs
  // are the signed numbers Planora stores, in their order. The ranges: from a negative
  // ID, the negative IDs up to -1, so no ID moves onto 0 (the mark of a new control) or
  // 1 to 3, nor between the two ranges; from 0 on, the IDs up to the ceiling (32767),
  // so none moves past it and the IDs above it stay; from past the ceiling, that ID
  // alone, so none moves further past it.
  void MoveUpIDs(HostObjectHandle self, uint32_t from);
  // The smallest ID from from on that no other control holds, nor is the one skipped
  // (self's own, which the index does not know as self will hold it).
  uint32_t GetFirstFreeID(HostObjectHandle self, uint32_t from, std::optional<uint32_t> skipped = std::nullopt) const;

  // Link objects are made and deleted only here, so that none escapes the index. The
  // link goes on this layer, whatever layer the description names; null when Planora
  // made none.
  HostObjectHandle CreateLink(SLinkObjectDescription description);
  void DeleteLink(HostObjectHandle link);

  // After the regeneration of a control: the control read again (its parameters and
  // placement).
  void Reread(HostObjectHandle control);

  // What tells this index from another of the same layer, in words (the first control
  // or link that differs); empty when they hold the same.
  std::string DifferenceFrom(const CLayerIndex& other) const;

 private:
  struct SControl;
  struct SLink;
  using PositionSet = std::set<std::size_t>;
  using TextPositions = std::map<std::string, PositionSet, NoCaseStringLess>;
  using TextOrders = std::map<std::string, std::set<uint64_t>, NoCaseStringLess>;
  // Orders IDs as the signed numbers they are.
  struct SignedLess {
    bool operator()(uint32_t left, uint32_t right) const {
      return static_cast<int32_t>(left) < static_cast<int32_t>(right);
    }
  };

  void TakeInControl(HostObjectHandle object, const PNFC::PNObjects::PNParameterReader& reader, std::size_t position);
  void TakeInLink(HostObjectHandle object, const PNFC::PNObjects::PNParameterReader& reader, uint64_t order);
  void ForgetLink(HostObjectHandle link);
  void IndexControl(std::size_t position);
  void UnindexControl(std::size_t position);
  // Self's position; the number of controls when self is none of them.
  std::size_t PositionOf(HostObjectHandle self) const;
  // The first position under the text that is not self's; the number of controls when none.
  std::size_t FirstOther(const TextPositions& index, const TXString& text, HostObjectHandle self) const;

  // The lookups beside the entries, kept by hand: empty when they say what the other's
  // say, else which of them differs.
  std::string LookupDifferenceFrom(const CLayerIndex& other) const;
  // The link objects each text leads to, whatever order numbers the index gave them.
  std::map<std::string, std::set<HostObjectHandle>, NoCaseStringLess> LinkObjectsBy(const TextOrders& orders) const;

  HostObjectHandle layer_ = nullptr;
  // Controls stay where they are in the layer's order while the index lives: a
  // regeneration makes and deletes only link objects.
  std::vector<SControl> controls_;
  std::unordered_map<HostObjectHandle, std::size_t> positions_;
  TextPositions names_;
  CUUIDCarriers UUIDs_;
  std::map<uint32_t, PositionSet, SignedLess> IDs_;
  PositionSet notOnWholeUnits_;
  // Links by their place in the layer's order; a link made later goes after all.
  std::map<uint64_t, SLink> links_;
  std::unordered_map<HostObjectHandle, uint64_t> linkOrders_;
  TextOrders linksBySource_;
  TextOrders linksByTarget_;
  uint64_t nextLinkOrder_ = 0;
};

}  // namespace Formwright
