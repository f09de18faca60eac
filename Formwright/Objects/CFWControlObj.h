#pragma once
// A control object that knows its layer: the other controls on it (its siblings) and
// the link objects that start or end at it. It keeps the control's name, ID and UUID
// unique among its siblings, and its right and bottom links in step with the
// neighbours when the user drags a link's end point or moves a neighbour.
//
// Used by the control object module and the layout import; the layer traversal and
// the exporters need no more than CFWControl.

#include <cstdint>
#include <memory>
#include <optional>

#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Objects/LayerIndex.h"
#include "Formwright/Objects/LinkObject.h"

namespace Formwright {

class CFWControlObj : public CFWControl {
 public:
  // With the index of a run of regenerations (see RegenerationRun.h), which the object
  // uses when it holds the object, and keeps in step with what the object writes.
  explicit CFWControlObj(HostObjectHandle object, std::shared_ptr<CLayerIndex> runIndex = nullptr);
  ~CFWControlObj() override;

  // Collects the siblings and links on the object's layer (none when it lies on no
  // layer), then loads the control; the normalising makes the control unique. The
  // layer is read once here (or not at all with a run's index), for the normalising
  // and the neighbours. A control without settings (a type no class serves) is made
  // unique all the same, by its ID, name and UUID as its record holds them, unless its
  // type is empty: an object Planora has just made, its type not set yet.
  bool Load() override;
  // A control without settings gets the ID, name and UUID its load made unique, where
  // they changed; every control is then saved as CFWControl saves it.
  bool Save() override;
  // Follows a dragged end point to the control it now touches, or a moved neighbour
  // with the end point; creates and deletes the link objects to match. Called at the
  // end of every preview drawing. Nothing without settings or without a layer.
  void UpdateLinks() override;
  // Names the object after the control's UUID, draws the preview (which ends by updating
  // the links) and regenerates every link object joined to the control. False, with
  // nothing drawn, without a behaviour. Raises what the preview raises.
  bool DrawControl();
  // The control's own rules, then: a name no sibling uses (the name followed by 1, 2,
  // ...), a UUID no sibling carries, and an ID that is new or, when taken, made free by
  // moving up every sibling from that ID on. Nothing without settings (see Load).
  void Normalize() override;

  // Among the siblings as the load read them: the one the link's end point touches,
  // and the one the control names by UUID. Null for none.
  HostObjectHandle FindNeighbourAtEnd(ELinkKind kind) const;
  HostObjectHandle FindNamedNeighbour(ELinkKind kind) const;

  // In the layer's object order.
  HandleList GetSiblings() const;
  // Link objects that start here, of kind 0 and of any other kind.
  const HandleList& GetRightLinks() const { return rightLinks_; }
  const HandleList& GetBottomLinks() const { return bottomLinks_; }
  // Link objects that end here and do not start here.
  const HandleList& GetIncomingLinks() const { return incomingLinks_; }

 private:
  void CollectSiblingsAndLinks();
  // One side of UpdateLinks.
  void UpdateLink(ELinkKind kind);
  // Whether the UUID names the control's right neighbour, for the bottom side.
  bool IsRightNeighbour(ELinkKind kind, const TXString& UUID) const;
  void CreateLink(ELinkKind kind);

  void DeleteLinks(HandleList& links);
  // A relation has one link object: a layout imported again brings its links again,
  // and all but the first of one kind go.
  void DeleteSurplusLinks(HandleList& links);

  // What a control with or without settings is made unique by.
  struct SIdentity {
    uint32_t ID = 0;
    TXString name;
    TXString UUID;
  };
  void NormalizeWithoutSettings();
  // The unique rules among the siblings; isNew: the ID was 0 before any rule raised it.
  void MakeUnique(uint32_t& ID, TXString& name, TXString& UUID, bool isNew);

  std::shared_ptr<CLayerIndex> runIndex_;
  // A control without settings: its identity as read, and as the unique rules left it
  // (none for a control with settings).
  SIdentity untypedAsRead_;
  std::optional<SIdentity> untyped_;
  // The layer's index this load uses: the run's or one of its own; null on no layer.
  std::shared_ptr<CLayerIndex> layer_;
  HandleList rightLinks_;
  HandleList bottomLinks_;
  HandleList incomingLinks_;
};

}  // namespace Formwright
