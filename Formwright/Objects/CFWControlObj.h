#pragma once
// A control object that knows its layer: the other controls on it (its siblings) and
// the link objects that start or end at it. It keeps the control's name, ID and UUID
// unique among its siblings, and its right and bottom links in step with the
// neighbours when the user drags a link's end point or moves a neighbour.
//
// Used by the control object module and the layout import; the layer traversal and
// the exporters need no more than CFWControl.

#include <vector>

#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Objects/LayerMembers.h"
#include "Formwright/Objects/LinkObject.h"

namespace Formwright {

// The neighbours of a control: by position (what the end points of its links touch)
// and by the UUIDs it stores. Each is 0 when there is none.
struct SNeighbours {
  HostObjectHandle rightHit = nullptr;
  HostObjectHandle bottomHit = nullptr;
  HostObjectHandle rightByUUID = nullptr;
  HostObjectHandle bottomByUUID = nullptr;
};

class CFWControlObj : public CFWControl {
 public:
  explicit CFWControlObj(HostObjectHandle object);
  ~CFWControlObj() override;

  // Collects the siblings and links on the object's layer (none when it lies on no
  // layer), then loads the control; the normalising makes the control unique. What
  // the siblings hold is read once here, for the normalising and the neighbours.
  bool Load() override;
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
  // moving up every sibling from that ID on.
  void Normalize() override;

  // Among the siblings as the load read them.
  SNeighbours FindNeighbours() const;

  // In the layer's object order.
  const HandleList& GetSiblings() const { return siblings_; }
  // Link objects that start here, of kind 0 and of any other kind.
  const HandleList& GetRightLinks() const { return rightLinks_; }
  const HandleList& GetBottomLinks() const { return bottomLinks_; }
  // Link objects that end here and do not start here.
  const HandleList& GetIncomingLinks() const { return incomingLinks_; }

 private:
  void CollectSiblingsAndLinks();
  // One side of UpdateLinks: the neighbour hit by the end point and the one named by UUID.
  void UpdateLink(ELinkKind kind, HostObjectHandle hit, HostObjectHandle byUUID, HostObjectHandle layer);
  void CreateLink(ELinkKind kind, HostObjectHandle layer);

  HandleList siblings_;
  // The siblings' identities, sizes and placements, in the same order.
  std::vector<SSiblingControl> siblingDetails_;
  HandleList rightLinks_;
  HandleList bottomLinks_;
  HandleList incomingLinks_;
};

}  // namespace Formwright
