#pragma once
// The control tree of one layer, the structure every routine and code generator works
// on. The traverser collects the layer's "FormwrightControl" objects, orders them by
// control ID, takes as root the control nearest the layout's top-left corner, and
// links each control to the first item inside it (for containers), to its right
// neighbour and to the neighbour below it, as the controls' UUID parameters name them.
//
// Every control is linked at most once, from the first place the linking reaches it,
// so the tree is a tree whatever the UUIDs say: chains that lead back, and controls
// that two others name, end where the control was linked before.
//
// Built whole by its constructor for one routine or export, and destroyed at its end;
// it owns its nodes and their controls for that time.

#include <cstdint>
#include <vector>

#include "Formwright/Objects/UUIDCarriers.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"
#include "Source/IElementRelationsListener.h"
#include "Source/IElementsListener.h"
#include "Source/NearestCornerIndex.h"
#include "Source/SElementNode.h"

namespace Formwright {

// A control the traverser could not take: no class serves its type.
struct SUnknownControl {
  uint32_t id = 0;
  TXString name;
  TXString type;
};

// The layer's direct members in the layer's order; none for a handle that is not a layer.
std::vector<HostObjectHandle> LayerMembers(HostObjectHandle layer);

class CLayerTraverser {
 public:
  // A handle that is not a layer gives an empty traverser.
  explicit CLayerTraverser(HostObjectHandle layer);
  // The tree of the controls among a layer's members (LayerMembers), for a routine that
  // has read them already.
  explicit CLayerTraverser(const std::vector<HostObjectHandle>& members);
  CLayerTraverser(const CLayerTraverser&) = delete;
  CLayerTraverser& operator=(const CLayerTraverser&) = delete;
  virtual ~CLayerTraverser();

  // Each calls OnBegin, then the walk, then OnEnd; nothing for a null listener.
  // In tree order: a control, everything inside it, everything to its right, then the
  // next control below.
  void TraverseElements(IElementsListener* listener);
  // One call per relation, in the same order.
  void TraverseRelations(IElementRelationsListener* listener);
  // Every collected control by ascending ID, also those no chain reaches.
  void TraverseByID(IElementsListener* listener);

  SElementNode* GetRootElement() const { return root_; }
  CFWControl* GetRootControl() const { return GetElementControl(root_); }
  // The node's field; null for a null node.
  static SElementNode* GetFirstInnerElement(const SElementNode* node) { return node ? node->firstInner : nullptr; }
  static SElementNode* GetRightElement(const SElementNode* node) { return node ? node->right : nullptr; }
  static SElementNode* GetBelowElement(const SElementNode* node) { return node ? node->below : nullptr; }
  static CFWControl* GetElementControl(const SElementNode* node) { return node ? node->control : nullptr; }

  int32_t GetElementCount() const { return static_cast<int32_t>(nodes_.size()); }
  // The control at that place of the ID order; null for an index outside the count.
  CFWControl* GetControlAt(int32_t index) const;
  // The largest control ID, compared as unsigned numbers; 0 without controls.
  uint32_t GetMaxControlID() const;

  // The layer's controls whose type no class serves, in the layer's order. They take
  // no part in the tree, so the chains through them end where they stand.
  const std::vector<SUnknownControl>& GetUnknownControls() const { return unknown_; }
  // The controls no chain from the root reaches, by ascending ID.
  std::vector<const CControlData*> GetUnreachedControls() const;

  // Has Planora regenerate every control, by ascending ID, then settle the layer they
  // lie on (the user is told when it did not settle).
  void ResetElements(HostObjectHandle layer);

  // The control whose top-left corner lies nearest the corner of a reference rectangle:
  // the area when given (only controls whose corner lies inside it count), otherwise
  // the bounds of all controls widened by two units to the left and upwards. A corner
  // within one unit of the reference corner never counts, which keeps a container from
  // being its own first item. Ties go to the lower ID. Null when none counts.
  SElementNode* FindFirstElement(const PNFC::Math::PNRectangle2D* area) const;

 private:
  void CollectElements(const std::vector<HostObjectHandle>& members);
  // Returns the node and its control to the primary memory manager.
  static void DestroyNode(SElementNode* node);
  void SortByID();
  // Indexes the controls' top-left corners, in ID order, for the containers' first items.
  void IndexCorners();
  void LinkElements(SElementNode* parent, SElementNode* node);
  // The node of the control the UUID names (Formwright/Objects/UUIDCarriers.h), with no
  // control passed over: the first collected that carries it. A control that names a
  // UUID it carries itself may find itself, linked already, and then gets no link. Null
  // for an empty UUID or one no control carries.
  SElementNode* FindByUUID(const TXString& uuid) const;
  static void WalkElements(SElementNode* root, IElementsListener& listener);
  static void WalkRelations(SElementNode* root, IElementRelationsListener& listener);
  void FreeElements();

  SElementNode* root_ = nullptr;
  std::vector<SElementNode*> nodes_;
  std::vector<SUnknownControl> unknown_;
  // The nodes in the order they were collected, the layer's, and the UUID each carries
  // by that position. Held in the C++ heap: they point at the nodes and own nothing.
  std::vector<SElementNode*> collected_;
  CUUIDCarriers byUUID_;
  // The corners as collected; the controls do not move while the traverser lives.
  NearestCornerIndex corners_;
};

}  // namespace Formwright
