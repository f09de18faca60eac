// The tree's walks keep stacks of their own, so that no chain of controls can use up
// the thread's stack. They must do exactly what one call per chain does: this test
// holds them against such calls, written here as plainly as they can be, on layouts
// drawn at random from a seed, small enough for the calls' own depth: nested group
// boxes, neighbours named by two controls, chains that lead back, UUIDs that differ
// only in letter case and neighbours that are not there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Math/Scalars.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "Source/CLayerTraverser.h"
#include "Source/TreeLayout.h"
#include "planora/standin/DrawingServices.h"

namespace {

using namespace Formwright;
using PNFC::Math::PNRectangle2D;

// ---- The walks as one call per chain ------------------------------------------------

struct SReferenceNode {
  // The control this node stands for; every node in the map is made with it set, so it is never
  // null once the constructor has run.
  CFWControl* control = nullptr;
  // The node of the group box that holds this one, or null at the top level. A right neighbour
  // gets the same container as the control that names it, because it sits beside it and not inside
  // it.
  SReferenceNode* parent = nullptr;
  SReferenceNode* right = nullptr;
  SReferenceNode* below = nullptr;
  // The first item inside a group box, found by the traverser's search over the box's bounds and
  // not by any UUID.
  SReferenceNode* firstInner = nullptr;
  // Set when Link first reaches the node. The first link to reach a node keeps it, so a node named
  // by two controls, or a chain that leads back, is linked only once and the recursion ends.
  bool visited = false;
};

// The tree of a traverser's controls, linked by calls: the container's first item from
// the traverser's own search by place, neighbours by the first control of the layer's
// order that carries the UUID, ignoring letter case.
class ReferenceTree {
 public:
  // Makes a node for each of the traverser's controls, then indexes them by UUID in the layer's
  // order. Because emplace keeps the first entry, a UUID carried by two controls resolves to the
  // one that comes first on the layer. Linking then starts at the traverser's root, which has no
  // container.
  ReferenceTree(const CLayerTraverser& traverser, const std::vector<HostObjectHandle>& layerOrder)
      : traverser_(traverser) {
    for (int32_t index = 0; index < traverser.GetElementCount(); ++index) {
      CFWControl* control = traverser.GetControlAt(index);
      nodes_[control].control = control;
      byHandle_[control->GetHandle()] = control;
    }
    // The traverser lists its controls by ID, so the layer order passed in is what decides which
    // of two controls that share a UUID wins.
    for (const HostObjectHandle handle : layerOrder) {
      const auto control = byHandle_.find(handle);
      if (control != byHandle_.end())
        byUUID_.emplace(control->second->GetControlData()->UUID, &nodes_[control->second]);
    }
    // Node returns null when the root is not one of the traverser's controls, and Link then does
    // nothing.
    Link(nullptr, Node(traverser.GetRootControl()));
  }

  // Null for a control the traverser does not hold, including null itself, so a failed search for
  // a first item yields no node.
  SReferenceNode* Node(CFWControl* control) {
    const auto node = nodes_.find(control);
    return node == nodes_.end() ? nullptr : &node->second;
  }

  // Pre-order: the node, then everything inside it, then its right chain, then the next control
  // below. The loop follows the below links, so only inner and right items add depth to the call
  // stack.
  void Walk(const SReferenceNode* node, std::vector<CFWControl*>& order) const {
    for (; node != nullptr; node = node->below) {
      order.push_back(node->control);
      Walk(node->firstInner, order);
      Walk(node->right, order);
    }
  }

 private:
  // An empty UUID names no neighbour. A UUID that no control carries, such as "{gone}", also gives
  // null.
  SReferenceNode* FindByUUID(const TXString& uuid) {
    if (uuid.GetLength() == 0) return nullptr;
    const auto found = byUUID_.find(uuid);
    return found == byUUID_.end() ? nullptr : found->second;
  }

  // Links each node in the same order the walks report it: first item inside, then right
  // neighbour, then the control below. A node reachable in two ways belongs to whichever link
  // reaches it first in that order. The while condition stops at the start for a null or already
  // linked node; after that, the break stops the chain below.
  void Link(SReferenceNode* parent, SReferenceNode* node) {
    while (node != nullptr && !node->visited) {
      node->visited = true;
      node->parent = parent;
      if (node->control->IsGroup()) {
        PNRectangle2D bounds;
        node->control->GetBounds(bounds);
        // The first element inside the group's bounds, as the traverser finds it. If nothing lies
        // inside, GetElementControl gives null and Node gives null.
        SReferenceNode* inner = Node(CLayerTraverser::GetElementControl(traverser_.FindFirstElement(&bounds)));
        if (inner != nullptr && !inner->visited) {
          node->firstInner = inner;
          Link(node, inner);
        }
      }
      SReferenceNode* right = FindByUUID(node->control->GetControlData()->rightUUID);
      if (right != nullptr && !right->visited) {
        node->right = right;
        // The right neighbour is linked with this node's container, not with this node.
        Link(parent, right);
      }
      SReferenceNode* below = FindByUUID(node->control->GetControlData()->bottomUUID);
      if (below == nullptr || below->visited) break;
      node->below = below;
      node = below;
    }
  }

  // Kept for FindFirstElement, so that group boxes find their first item exactly as the traverser
  // itself does.
  const CLayerTraverser& traverser_;
  std::map<CFWControl*, SReferenceNode> nodes_;
  std::map<HostObjectHandle, CFWControl*> byHandle_;
  // Ordered without regard to letter case, so "{U3}" and "{u3}" are one key.
  std::map<TXString, SReferenceNode*, TXStringNoCaseLess> byUUID_;
};

// The space between neighbours, and the inset of a group's first item from the group's corner.
constexpr double kGap = 10.0;
// Added to the size of a group's contents to give the group's drawn width and height.
constexpr double kContainerMargin = 20.0;

// Applies the control's offsets to its location, then places each neighbour relative to it. For
// example, location (100, -50) with horizontal offset 7 and vertical offset -12 becomes (107,
// -38). The first item inside goes to (x + 10, y - 10), and the group is sized from what its
// contents span. A right neighbour goes to (x + width + 10, y) and is laid out by recursion. The
// control below goes to (x, y - height - 10) and is handled by the loop.
void ReferenceLayout(SElementNode* node, PNRectangle2D& extent, std::vector<CFWControl*>& placed) {
  for (; node != nullptr;) {
    CControlData* data = ControlDataOf(node);
    // A control without settings ends the whole chain below it, not just its own step.
    if (data == nullptr) return;
    const int32_t horzOffset = data->horzOffset.ToInteger();
    const int32_t vertOffset = data->vertOffset.ToInteger();
    const double x = data->location.x + horzOffset;
    const double y = data->location.y - vertOffset;
    data->location.Set(x, y);

    SElementNode* inner = node->firstInner;
    // GetElementControl also gives null for a null node, so this one test covers both a missing
    // item and an item without a control.
    if (CLayerTraverser::GetElementControl(inner) != nullptr) {
      CControlData* innerData = ControlDataOf(inner);
      if (innerData != nullptr) {
        innerData->location.Set(x + kGap, y - kGap);
        placed.push_back(inner->control);
      }
      PNRectangle2D contents;
      ReferenceLayout(inner, contents, placed);
      // The group keeps its old size when its first item has no settings. The y of groupSize is
      // negative because heights run downward.
      if (innerData != nullptr) {
        data->drawWidth = PNFC::Math::TruncateToInt32(contents.Width() + kContainerMargin);
        data->drawHeight = PNFC::Math::TruncateToInt32(contents.Height() + kContainerMargin);
        data->groupSize.Set(static_cast<double>(data->drawWidth), -static_cast<double>(data->drawHeight));
      }
    }
    // With no right neighbour, the horizontal offset widens the extent instead of the gap. For
    // example, x 107 and width 40 with offset 7 give a right edge of 154.
    double rightGap = horzOffset;
    SElementNode* right = node->right;
    if (CLayerTraverser::GetElementControl(right) != nullptr) {
      rightGap = kGap;
      if (CControlData* rightData = ControlDataOf(right)) {
        rightData->location.Set(x + data->drawWidth + kGap, y);
        placed.push_back(right->control);
      }
      ReferenceLayout(right, extent, placed);
    }
    double lowerGap = vertOffset;
    SElementNode* below = node->below;
    const bool hasBelow = CLayerTraverser::GetElementControl(below) != nullptr;
    if (hasBelow) {
      lowerGap = kGap;
      if (CControlData* belowData = ControlDataOf(below)) {
        belowData->location.Set(x, y - data->drawHeight - kGap);
        placed.push_back(below->control);
      }
    }
    // The extent is measured with y flipped, so the control's top-left and its far corner, widened
    // by the gaps, are both united into it.
    extent.Unite(x, -y);
    extent.Unite(x + data->drawWidth + rightGap, -y + data->drawHeight + lowerGap);
    // The control below already has its location from this pass, so the loop goes on with it.
    node = hasBelow ? below : nullptr;
  }
}

// Link ends are measured from the control's own location. By default they sit at the middle of the
// right edge and the middle of the bottom edge. A neighbour moves its end to the middle of that
// neighbour's facing edge. Items inside are done before the control itself.
void ReferenceLinkEnds(SElementNode* node) {
  for (; node != nullptr; node = node->below) {
    CControlData* data = ControlDataOf(node);
    if (data == nullptr) return;
    if (CLayerTraverser::GetElementControl(node->firstInner) != nullptr) ReferenceLinkEnds(node->firstInner);
    const double x = data->location.x;
    const double y = data->location.y;
    data->rightLinkEnd.Set(data->drawWidth, -(data->drawHeight / 2));
    data->bottomLinkEnd.Set(data->drawWidth / 2, -data->drawHeight);
    if (CLayerTraverser::GetElementControl(node->right) != nullptr) {
      if (const CControlData* right = ControlDataOf(node->right))
        data->rightLinkEnd.Set(right->location.x - x, right->location.y - right->drawHeight / 2 - y);
      ReferenceLinkEnds(node->right);
    }
    // The end of a below chain ends the loop here, after the control's right end and right chain
    // are done.
    if (CLayerTraverser::GetElementControl(node->below) == nullptr) return;
    if (const CControlData* below = ControlDataOf(node->below))
      data->bottomLinkEnd.Set(below->location.x + below->drawWidth / 2 - x, below->location.y - y);
  }
}

// Numbers the controls in the same pre-order as Walk, so from 4 the root gets 4 and its first item
// inside gets 5. The unsigned addition keeps a wrap past the top of int32 defined.
void ReferenceNumber(SElementNode* node, int32_t& counter, std::vector<CFWControl*>& placed) {
  for (; node != nullptr; node = node->below) {
    CControlData* data = ControlDataOf(node);
    if (data == nullptr) return;
    data->ID = static_cast<uint32_t>(counter);
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
    placed.push_back(node->control);
    ReferenceNumber(node->firstInner, counter, placed);
    ReferenceNumber(node->right, counter, placed);
  }
}

// ---- What the walks are compared by -------------------------------------------------

class Recorder : public IElementsListener, public IElementRelationsListener {
 public:
  // Stores controls and relations in the order the traverser reports them. The relation kinds are
  // 'i' for a first item inside, 'r' for a right neighbour and 'b' for the control below.
  void OnElement(CFWControl* control) override { elements.push_back(control); }
  void OnFirstGroupItem(CFWControl* parent, CFWControl* control, CFWControl* other) override {
    relations.push_back({'i', parent, control, other});
  }
  void OnRightItem(CFWControl* parent, CFWControl* control, CFWControl* other) override {
    relations.push_back({'r', parent, control, other});
  }
  void OnBelowItem(CFWControl* parent, CFWControl* control, CFWControl* other) override {
    relations.push_back({'b', parent, control, other});
  }

  struct SRelation {
    char kind;
    CFWControl* parent;
    CFWControl* control;
    CFWControl* other;
    bool operator==(const SRelation&) const = default;
  };
  std::vector<CFWControl*> elements;
  std::vector<SRelation> relations;
};

// The relations one call per chain reports, in its order.
void ReferenceRelations(const SReferenceNode* node, std::vector<Recorder::SRelation>& relations) {
  for (; node != nullptr; node = node->below) {
    CFWControl* parent = node->parent != nullptr ? node->parent->control : nullptr;
    if (node->firstInner != nullptr) relations.push_back({'i', parent, node->control, node->firstInner->control});
    if (node->right != nullptr) relations.push_back({'r', parent, node->control, node->right->control});
    if (node->below != nullptr) relations.push_back({'b', parent, node->control, node->below->control});
    ReferenceRelations(node->firstInner, relations);
    ReferenceRelations(node->right, relations);
  }
}

// The nodes the traverser linked, from its own fields.
void CollectReached(const SElementNode* node, std::vector<const SElementNode*>& reached) {
  // Follows the links the traverser itself set, in the same pre-order, so controls that no chain
  // reaches are left out.
  for (; node != nullptr; node = node->below) {
    reached.push_back(node);
    CollectReached(node->firstInner, reached);
    CollectReached(node->right, reached);
  }
}

// Seventeen significant digits are enough to tell any two different doubles apart, so a difference
// in the last bit still shows as different text.
std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof(text), "%.17g", value);
  return text;
}

// What the arranger's passes leave in a control's settings, every number to the last bit.
std::string Arranged(const CFWControl* control) {
  const CControlData& data = *control->GetControlData();
  return "at " + Number(data.location.x) + " " + Number(data.location.y) + ", drawn " + std::to_string(data.drawWidth) +
         " x " + std::to_string(data.drawHeight) + ", group " + Number(data.groupSize.x) + " " +
         Number(data.groupSize.y) + ", right end " + Number(data.rightLinkEnd.x) + " " + Number(data.rightLinkEnd.y) +
         ", bottom end " + Number(data.bottomLinkEnd.x) + " " + Number(data.bottomLinkEnd.y) + ", ID " +
         std::to_string(data.ID);
}

std::string Extent(const PNRectangle2D& extent) {
  return Number(extent.GetLeft()) + " " + Number(extent.GetTop()) + " " + Number(extent.GetRight()) + " " +
         Number(extent.GetBottom());
}

class TreeWalkOrderTest : public objects_test::LayerOfControlsTest {
 protected:
  static HostObjectHandle Layer() { return PNFC::PNObjects::GetActiveLayer(); }

  // A new drawing; the calls the walks make are not what is compared, and go unrecorded.
  void StartAfresh() {
    // Recording is stopped so that the service calls made while the layout is built and walked do
    // not pile up in the recorder.
    standin::ResetDrawing(host_);
    host_.Recorder().Stop();
    host_.Recorder().Clear();
  }

  // Up to 40 controls on a grid, a quarter of them group boxes large enough to hold
  // others; each names its neighbours at random.
  void PlaceRandomLayout(unsigned seed) {
    // There are 2 to 40 controls. One UUID in four starts with an upper-case letter. Each
    // neighbour is either some control's UUID (possibly the control's own), "{gone}", which no
    // control carries, or, 3 times in count + 4, empty, meaning no neighbour.
    std::mt19937 random(seed);
    const auto below = [&random](unsigned bound) { return static_cast<unsigned>(random() % bound); };
    const unsigned count = 2 + below(39);
    const auto uuid = [&](unsigned n) { return std::string(below(4) == 0 ? "{U" : "{u") + std::to_string(n) + "}"; };
    const auto neighbour = [&]() -> std::string {
      const unsigned choice = below(count + 4);
      return choice < count ? uuid(choice) : choice == count ? "{gone}" : "";
    };
    const char* const types[] = {"kPushButton", "kStaticText", "kEditTextBox", "kCheckBox"};
    const char* const offsets[] = {"0", "0", "0", "7", "-12", "35"};
    texts_.clear();
    // The c_str pointers taken below point into texts_. With four strings per control, this
    // reserve means push_back never reallocates, so those pointers stay valid until PlaceControl
    // has used them.
    texts_.reserve(4 * count);
    layerOrder_.clear();
    for (unsigned i = 0; i < count; ++i) {
      const bool group = below(4) == 0;
      texts_.push_back("c" + std::to_string(i));
      const char* name = texts_.back().c_str();
      // Now and then a UUID that another control carries already.
      texts_.push_back(below(8) == 0 && i > 0 ? uuid(below(i)) : uuid(i));
      const char* id = texts_.back().c_str();
      texts_.push_back(neighbour());
      const char* right = texts_.back().c_str();
      texts_.push_back(neighbour());
      const char* bottom = texts_.back().c_str();
      // IDs run from 4 to count + 3 and can repeat. Positions lie on a 10-unit grid. Group boxes
      // are 60 to 240 wide and 40 to 180 high, and every other control is 40 by 20.
      const objects_test::SPlacedControl placed{name,
                                                static_cast<int32_t>(4 + below(count)),
                                                id,
                                                10.0 * below(30),
                                                -10.0 * below(30),
                                                group ? static_cast<int32_t>(60 + 20 * below(10)) : 40,
                                                group ? static_cast<int32_t>(40 + 20 * below(8)) : 20,
                                                group ? "kStaticTextGroup" : types[below(4)],
                                                right,
                                                bottom};
      const HostObjectHandle handle = PlaceControl(placed);
      // Half of the offsets drawn are zero, so most controls keep their place and some move by 7,
      // -12 or 35.
      SetParameter(handle, kParamHorzOffset, model_test::Text(offsets[below(6)]));
      SetParameter(handle, kParamVertOffset, model_test::Text(offsets[below(6)]));
      layerOrder_.push_back(handle);
    }
  }

  std::vector<std::string> texts_;
  std::vector<HostObjectHandle> layerOrder_;
};

TEST_F(TreeWalkOrderTest, TheTreeAndItsWalksAreThoseOfOneCallPerChain) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    StartAfresh();
    PlaceRandomLayout(seed);
    CLayerTraverser traverser(Layer());
    ReferenceTree reference(traverser, layerOrder_);

    // The tree: each control's container and neighbours, and the controls no chain reaches.
    std::vector<const CControlData*> unreached;
    // The controls no chain reached, taken in the traverser's ID order, which is the order its own
    // list is expected to use.
    for (int32_t index = 0; index < traverser.GetElementCount(); ++index) {
      CFWControl* control = traverser.GetControlAt(index);
      if (!reference.Node(control)->visited) unreached.push_back(control->GetControlData());
    }
    EXPECT_EQ(traverser.GetUnreachedControls(), unreached);
    std::vector<const SElementNode*> reached;
    CollectReached(traverser.GetRootElement(), reached);
    for (const SElementNode* node : reached) {
      const SReferenceNode* expected = reference.Node(node->control);
      const auto control = [](const SReferenceNode* other) { return other != nullptr ? other->control : nullptr; };
      EXPECT_EQ(CLayerTraverser::GetElementControl(node->parent), control(expected->parent));
      EXPECT_EQ(CLayerTraverser::GetElementControl(node->firstInner), control(expected->firstInner));
      EXPECT_EQ(CLayerTraverser::GetElementControl(node->right), control(expected->right));
      EXPECT_EQ(CLayerTraverser::GetElementControl(node->below), control(expected->below));
    }
    // Every control is either reached once or unreached, and never both.
    EXPECT_EQ(reached.size() + unreached.size(), static_cast<std::size_t>(traverser.GetElementCount()));

    // The walks, and through them every link of every node reached.
    Recorder walked;
    // One recorder takes both walks, so its elements come from the first walk and its relations
    // from the second.
    traverser.TraverseElements(&walked);
    traverser.TraverseRelations(&walked);
    std::vector<CFWControl*> elements;
    reference.Walk(reference.Node(traverser.GetRootControl()), elements);
    std::vector<Recorder::SRelation> relations;
    ReferenceRelations(reference.Node(traverser.GetRootControl()), relations);
    EXPECT_EQ(walked.elements, elements);
    EXPECT_EQ(walked.relations, relations);
  }
}

// The passes change the controls' settings, so each side works on a traverser of its own, built
// from the same unchanged layer.
TEST_F(TreeWalkOrderTest, TheArrangersPassesAreThoseOfOneCallPerChain) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    StartAfresh();
    PlaceRandomLayout(seed);
    // Two trees of the same layer: the passes work on one, the calls on the other.
    CLayerTraverser walked(Layer());
    CLayerTraverser called(Layer());

    std::vector<CFWControl*> walkedPlaced;
    const OnControlPlaced place = [&walkedPlaced](CFWControl* control) { walkedPlaced.push_back(control); };
    PNRectangle2D walkedExtent;
    LayOutTree(walked.GetRootElement(), walkedExtent, place);
    SetLinkEnds(walked.GetRootElement());
    // Both sides start numbering from 4, so their final counters agree only if both numbered the
    // same count of controls.
    int32_t walkedCounter = 4;
    NumberTree(walked.GetRootElement(), walkedCounter, place);

    std::vector<CFWControl*> calledPlaced;
    PNRectangle2D calledExtent;
    ReferenceLayout(called.GetRootElement(), calledExtent, calledPlaced);
    ReferenceLinkEnds(called.GetRootElement());
    int32_t calledCounter = 4;
    ReferenceNumber(called.GetRootElement(), calledCounter, calledPlaced);

    EXPECT_EQ(Extent(walkedExtent), Extent(calledExtent));
    EXPECT_EQ(walkedCounter, calledCounter);
    // Each control by its place in the ID order, which both trees share.
    std::map<const CFWControl*, int32_t> walkedIndex;
    std::map<const CFWControl*, int32_t> calledIndex;
    std::vector<std::string> walkedSettings;
    std::vector<std::string> calledSettings;
    // Both traversers order the same layer by ID, so an index names the same drawing control in
    // each. Placement order is therefore compared by index, since the pointers differ between the
    // two traversers.
    for (int32_t index = 0; index < walked.GetElementCount(); ++index) {
      walkedIndex[walked.GetControlAt(index)] = index;
      calledIndex[called.GetControlAt(index)] = index;
      walkedSettings.push_back(Arranged(walked.GetControlAt(index)));
      calledSettings.push_back(Arranged(called.GetControlAt(index)));
    }
    EXPECT_EQ(walkedSettings, calledSettings);
    std::vector<int32_t> walkedOrder;
    std::vector<int32_t> calledOrder;
    for (const CFWControl* control : walkedPlaced) walkedOrder.push_back(walkedIndex.at(control));
    for (const CFWControl* control : calledPlaced) calledOrder.push_back(calledIndex.at(control));
    EXPECT_EQ(walkedOrder, calledOrder);
  }
}

}  // namespace
