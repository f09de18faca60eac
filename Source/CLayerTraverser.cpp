#include "Source/CLayerTraverser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Objects/NoCaseText.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "PNFC/MemoryManager/MManager.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "Source/ExchangeOrder.h"
#include "Source/LibraryTexts.h"
#include "Source/TreeOrder.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNRectangle2D;
using PNFC::MemoryManager::GetPrimaryMManager;
using PNFC::MemoryManager::MManager;
using PNFC::PNObjects::PNLayerObj;
using PNFC::PNObjects::PNObjectIterator;
using PNFC::PNObjects::PNParametricObj;

namespace {

// The source tags of the traverser's blocks, as the memory tracker reports them.
constexpr const char* kSourceTag = "LayerTraverser";
constexpr int32_t kNodeLine = 51;
constexpr int32_t kControlLine = 56;

// How far the reference corner of a whole layer lies beyond its controls, to the left and upwards.
constexpr double kCornerMargin = 2.0;
// A corner this near the reference corner, or nearer, is the reference's own.
constexpr double kSameCornerDistance = 1.0;

template <class Object, class... Arguments>
Object* MakeInManager(MManager& manager, int32_t line, Arguments&&... arguments) {
  static_assert(alignof(Object) <= alignof(std::max_align_t));
  void* block = manager.Allocate(static_cast<uint32_t>(sizeof(Object)), kSourceTag, line);
  if (block == nullptr) return nullptr;
  try {
    return new (block) Object(static_cast<Arguments&&>(arguments)...);
  } catch (...) {
    manager.Free(block);
    throw;
  }
}

template <class Object>
void DestroyInManager(Object* object) {
  if (object == nullptr) return;
  object->~Object();
  if (MManager* manager = GetPrimaryMManager()) manager->Free(object);
}

PNPoint2D TopLeftOf(const CFWControl& control) {
  PNRectangle2D bounds;
  control.GetBounds(bounds);
  return bounds.GetTopLeft();
}

}  // namespace

std::vector<HostObjectHandle> LayerMembers(HostObjectHandle layer) {
  std::vector<HostObjectHandle> members;
  if (!PNLayerObj::IsLayer(layer)) return members;
  PNObjectIterator member = PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle object = member.GetCurrent(); object != nullptr; object = ++member) members.push_back(object);
  return members;
}

CLayerTraverser::CLayerTraverser(HostObjectHandle layer) : CLayerTraverser(LayerMembers(layer)) {}

CLayerTraverser::CLayerTraverser(const std::vector<HostObjectHandle>& members) {
  try {
    CollectElements(members);
    SortByID();
    IndexCorners();
    root_ = FindFirstElement(nullptr);
    LinkElements(nullptr, root_);
  } catch (...) {
    // The destructor does not run for a constructor that throws.
    FreeElements();
    throw;
  }
}

CLayerTraverser::~CLayerTraverser() {
  FreeElements();
  nodes_.clear();
}

void CLayerTraverser::CollectElements(const std::vector<HostObjectHandle>& members) {
  MManager* manager = GetPrimaryMManager();
  if (manager == nullptr) return;

  for (const HostObjectHandle object : members) {
    if (!PNParametricObj::IsParametricObject(object, kControlObjectKind)) continue;
    SElementNode* node = MakeInManager<SElementNode>(*manager, kNodeLine);
    if (node == nullptr) continue;
    try {
      node->control = MakeInManager<CFWControl>(*manager, kControlLine, object);
      if (node->control != nullptr) {
        node->control->Load();
        node->data = node->control->GetControlData();
      }
    } catch (...) {
      DestroyNode(node);
      throw;
    }
    // A control whose type no class serves has no settings and takes no part; what
    // names it is kept, so an export can say which control it left out.
    if (node->data == nullptr) {
      if (node->control != nullptr)
        unknown_.push_back({static_cast<uint32_t>(node->control->GetParameterLong(kParamCtrlID)),
                            node->control->GetParameterString(kParamCtrlName),
                            node->control->GetParameterString(kParamType)});
      DestroyNode(node);
      continue;
    }
    node->id = static_cast<int32_t>(node->data->ID);
    node->control->GetBounds(node->bounds);
    nodes_.push_back(node);
    byUUID_.Add(StringOf(node->data->UUID), collected_.size());
    collected_.push_back(node);
  }
}

void CLayerTraverser::DestroyNode(SElementNode* node) {
  DestroyInManager(node->control);
  node->control = nullptr;
  DestroyInManager(node);
}

void CLayerTraverser::SortByID() {
  // Its order of equal IDs decides ties of the root and of the first inner items.
  OrderAsExchangeSortDoes(nodes_, [](const SElementNode* node) { return static_cast<uint32_t>(node->id); });
}

void CLayerTraverser::IndexCorners() {
  std::vector<PNPoint2D> corners;
  corners.reserve(nodes_.size());
  for (const SElementNode* node : nodes_) corners.push_back(node->bounds.GetTopLeft());
  corners_ = NearestCornerIndex(corners);
}

SElementNode* CLayerTraverser::FindFirstElement(const PNRectangle2D* area) const {
  if (nodes_.empty()) return nullptr;
  if (area != nullptr) {
    const int32_t found = corners_.FindNearestCorner(*area, kSameCornerDistance);
    return found < 0 ? nullptr : nodes_[static_cast<std::size_t>(found)];
  }
  // The whole layer, asked once per traverser: a plain scan.
  PNRectangle2D all;
  for (const SElementNode* node : nodes_) {
    PNRectangle2D bounds;
    node->control->GetBounds(bounds);
    all.Unite(bounds);
  }
  const PNPoint2D allTopLeft = all.GetTopLeft();
  all.Unite(allTopLeft.x - kCornerMargin, allTopLeft.y + kCornerMargin);
  const PNPoint2D corner = all.GetTopLeft();

  SElementNode* best = nullptr;
  double bestDistance = 0.0;
  for (SElementNode* node : nodes_) {
    const PNPoint2D topLeft = TopLeftOf(*node->control);
    const double distance = corner.DistanceTo(topLeft);
    if (distance <= kSameCornerDistance) continue;
    if (best == nullptr || distance < bestDistance) {
      best = node;
      bestDistance = distance;
    }
  }
  return best;
}

SElementNode* CLayerTraverser::FindByUUID(const TXString& uuid) const {
  const std::optional<CUUIDCarriers::Position> named = byUUID_.Named(StringOf(uuid), std::nullopt);
  return named ? collected_[*named] : nullptr;
}

// The linking as one call per chain would make it: a control, the tree inside it, the
// chain to its right, then on down the chain below it, each field looked at only when
// what came before it is linked. Each chain begun and not yet ended has a frame on a
// stack of its own, not on the thread's.
void CLayerTraverser::LinkElements(SElementNode* parent, SElementNode* node) {
  enum class EStep { kControl, kRight, kBelow };
  struct SFrame {
    SElementNode* parent;
    SElementNode* node;
    EStep step;
  };
  std::vector<SFrame> chains;
  chains.push_back({parent, node, EStep::kControl});
  while (!chains.empty()) {
    // Not used after a push, which may move the frames.
    SFrame& frame = chains.back();
    switch (frame.step) {
      case EStep::kControl: {
        // A field is set only to a node not linked yet: a node that was reached before
        // keeps its first place, and the walks, which follow the fields, always end.
        if (frame.node == nullptr || frame.node->visited) {
          chains.pop_back();
          break;
        }
        SElementNode* current = frame.node;
        current->visited = true;
        current->parent = frame.parent;
        frame.step = EStep::kRight;
        if (current->control->IsGroup()) {
          SElementNode* inner = FindFirstElement(&current->bounds);
          if (inner != nullptr && !inner->visited) {
            current->firstInner = inner;
            chains.push_back({current, inner, EStep::kControl});
          }
        }
        break;
      }
      case EStep::kRight: {
        frame.step = EStep::kBelow;
        // The right neighbour shares the node's container.
        SElementNode* right = FindByUUID(frame.node->data->rightUUID);
        if (right != nullptr && !right->visited) {
          frame.node->right = right;
          chains.push_back({frame.parent, right, EStep::kControl});
        }
        break;
      }
      case EStep::kBelow: {
        // Looked at only now: the right chain may have reached it first.
        SElementNode* below = FindByUUID(frame.node->data->bottomUUID);
        if (below == nullptr || below->visited) {
          chains.pop_back();
          break;
        }
        frame.node->below = below;
        frame.node = below;
        frame.step = EStep::kControl;
        break;
      }
    }
  }
}

void CLayerTraverser::WalkElements(SElementNode* root, IElementsListener& listener) {
  WalkTreeOrder(root, [&listener](const SElementNode* node) {
    listener.OnElement(node->control);
    return true;
  });
}

void CLayerTraverser::WalkRelations(SElementNode* root, IElementRelationsListener& listener) {
  WalkTreeOrder(root, [&listener](const SElementNode* node) {
    if (CFWControl* control = node->control) {
      CFWControl* parentControl = GetElementControl(node->parent);
      if (CFWControl* inner = GetElementControl(node->firstInner))
        listener.OnFirstGroupItem(parentControl, control, inner);
      if (CFWControl* right = GetElementControl(node->right)) listener.OnRightItem(parentControl, control, right);
      if (CFWControl* below = GetElementControl(node->below)) listener.OnBelowItem(parentControl, control, below);
    }
    return true;
  });
}

void CLayerTraverser::TraverseElements(IElementsListener* listener) {
  if (listener == nullptr) return;
  listener->OnBegin();
  WalkElements(root_, *listener);
  listener->OnEnd();
}

void CLayerTraverser::TraverseRelations(IElementRelationsListener* listener) {
  if (listener == nullptr) return;
  listener->OnBegin();
  WalkRelations(root_, *listener);
  listener->OnEnd();
}

void CLayerTraverser::TraverseByID(IElementsListener* listener) {
  if (listener == nullptr) return;
  listener->OnBegin();
  for (SElementNode* node : nodes_) listener->OnElement(node->control);
  listener->OnEnd();
}

CFWControl* CLayerTraverser::GetControlAt(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= nodes_.size()) return nullptr;
  return nodes_[static_cast<std::size_t>(index)]->control;
}

std::vector<const CControlData*> CLayerTraverser::GetUnreachedControls() const {
  std::vector<const CControlData*> unreached;
  for (const SElementNode* node : nodes_)
    if (!node->visited) unreached.push_back(node->data);
  return unreached;
}

uint32_t CLayerTraverser::GetMaxControlID() const {
  uint32_t largest = 0;
  for (const SElementNode* node : nodes_)
    if (static_cast<uint32_t>(node->id) > largest) largest = static_cast<uint32_t>(node->id);
  return largest;
}

void CLayerTraverser::ResetElements(HostObjectHandle layer) {
  std::vector<HostObjectHandle> controls;
  controls.reserve(nodes_.size());
  for (const SElementNode* node : nodes_) controls.push_back(node->control->GetHandle());
  // One run: the control module reads the layer once for all of them.
  if (!RegenerateSettled(layer, controls)) TellUnsettled(LibraryTexts::kResetUnsettled);
}

void CLayerTraverser::FreeElements() {
  for (SElementNode* node : nodes_) DestroyNode(node);
  nodes_.clear();
  unknown_.clear();
  root_ = nullptr;
}

}  // namespace Formwright
