// The control tree of a layer: collection and ID order, the root and the first inner
// items, the links by UUID (each control linked once, so cycles and shared neighbours
// end), the three walks, and the memory the traverser takes and gives back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNLine2DObj.h"
#include "Source/CLayerTraverser.h"

namespace {

using namespace Formwright;
using objects_test::SPlacedControl;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::string NameOf(const CFWControl* control) {
  if (control == nullptr) return "-";
  const CControlData* data = control->GetControlData();
  return data == nullptr ? "?" : std::string(data->name.GetText());
}

class ElementRecorder : public IElementsListener {
 public:
  void OnBegin() override { seen.push_back("begin"); }
  void OnEnd() override { seen.push_back("end"); }
  void OnElement(CFWControl* control) override { seen.push_back(NameOf(control)); }
  std::vector<std::string> seen;
};

// Each relation as "kind container:control>other".
class RelationRecorder : public IElementRelationsListener {
 public:
  void OnBegin() override { seen.push_back("begin"); }
  void OnEnd() override { seen.push_back("end"); }
  void OnFirstGroupItem(CFWControl* parent, CFWControl* control, CFWControl* other) override {
    Add("inner", parent, control, other);
  }
  void OnRightItem(CFWControl* parent, CFWControl* control, CFWControl* other) override {
    Add("right", parent, control, other);
  }
  void OnBelowItem(CFWControl* parent, CFWControl* control, CFWControl* other) override {
    Add("below", parent, control, other);
  }
  std::vector<std::string> seen;

 private:
  void Add(const char* kind, CFWControl* parent, CFWControl* control, CFWControl* other) {
    seen.push_back(std::string(kind) + " " + NameOf(parent) + ":" + NameOf(control) + ">" + NameOf(other));
  }
};

class LayerTraversalTest : public objects_test::LayerOfControlsTest {
 protected:
  void Place(std::initializer_list<SPlacedControl> controls) {
    for (const SPlacedControl& control : controls) PlaceControl(control);
  }
  static HostObjectHandle Layer() { return PNFC::PNObjects::GetActiveLayer(); }

  static std::vector<std::string> TreeOrder(CLayerTraverser& traverser) {
    ElementRecorder recorder;
    traverser.TraverseElements(&recorder);
    return recorder.seen;
  }
  static std::vector<std::string> IDOrder(CLayerTraverser& traverser) {
    ElementRecorder recorder;
    traverser.TraverseByID(&recorder);
    return recorder.seen;
  }
  static std::vector<std::string> Relations(CLayerTraverser& traverser) {
    RelationRecorder recorder;
    traverser.TraverseRelations(&recorder);
    return recorder.seen;
  }
};

// A title, a group box holding a row and a control below the row's first item, and a
// button below the group box.
TEST_F(LayerTraversalTest, BuildsAndWalksTheTreeOfALayout) {
  Place({
      {"OK", 9, "{OK}", 0, -140},
      {"Z", 8, "{Z}", 10, -80},
      {"Group", 5, "{G}", 0, -30, 200, 100, "kStaticTextGroup", "", "{ok}"},
      {"X", 6, "{X}", 10, -50, 40, 20, "kPushButton", "{Y}", "{Z}"},
      {"Title", 4, "{T}", 0, 0, 100, 20, "kStaticText", "", "{G}"},
      {"Y", 7, "{Y}", 60, -50},
  });
  PNFC::PNObjects::PNLine2DObj(0, 0, 5, 5);  // not a control: left out

  CLayerTraverser traverser(Layer());

  EXPECT_EQ(NameOf(traverser.GetRootControl()), "Title");
  EXPECT_THAT(TreeOrder(traverser), ElementsAre("begin", "Title", "Group", "X", "Y", "Z", "OK", "end"));
  EXPECT_THAT(Relations(traverser), ElementsAre("begin", "below -:Title>Group", "inner -:Group>X", "below -:Group>OK",
                                                "right Group:X>Y", "below Group:X>Z", "end"));
  EXPECT_THAT(IDOrder(traverser), ElementsAre("begin", "Title", "Group", "X", "Y", "Z", "OK", "end"));

  const SElementNode* group = CLayerTraverser::GetBelowElement(traverser.GetRootElement());
  EXPECT_EQ(NameOf(CLayerTraverser::GetElementControl(CLayerTraverser::GetFirstInnerElement(group))), "X");
  EXPECT_EQ(CLayerTraverser::GetRightElement(nullptr), nullptr);
  EXPECT_EQ(traverser.GetElementCount(), 6);
  EXPECT_EQ(NameOf(traverser.GetControlAt(5)), "OK");
  EXPECT_EQ(traverser.GetControlAt(6), nullptr);
  EXPECT_EQ(traverser.GetControlAt(-1), nullptr);
  EXPECT_EQ(traverser.GetMaxControlID(), 9u);
}

TEST_F(LayerTraversalTest, EqualIDsKeepTheExchangeSortsOrder) {
  Place({{"a6", 6, "{A}", 0, 0}, {"b5", 5, "{B}", 50, 0}, {"c6", 6, "{C}", 100, 0}, {"d5", 5, "{D}", 150, 0}});
  CLayerTraverser traverser(Layer());
  // Not a stable sort: c6 comes before a6.
  EXPECT_THAT(IDOrder(traverser), ElementsAre("begin", "b5", "d5", "c6", "a6", "end"));
}

// Forty controls in a scrambled layer order, and the order by ID that the exchange sort
// itself gives them, worked out here over their IDs alone.
class OrderByIDTest : public LayerTraversalTest {
 protected:
  std::vector<std::string> PlaceScrambled(std::vector<int32_t> ids) {
    std::vector<std::string> names;
    std::vector<std::string> uuids;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      names.push_back("c" + std::to_string(i));
      uuids.push_back("{U" + std::to_string(i) + "}");
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
      PlaceControl({names[i].c_str(), ids[i], uuids[i].c_str(), static_cast<double>(i) * 50.0, 0});
    std::vector<std::size_t> order(ids.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (std::size_t i = 0; i < order.size(); ++i)
      for (std::size_t j = i + 1; j < order.size(); ++j)
        if (static_cast<uint32_t>(ids[order[j]]) < static_cast<uint32_t>(ids[order[i]])) std::swap(order[i], order[j]);
    std::vector<std::string> expected{"begin"};
    for (const std::size_t at : order) expected.push_back(names[at]);
    expected.push_back("end");
    return expected;
  }

  static std::vector<int32_t> ScrambledIDs() {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < 40; ++i) ids.push_back(4 + (i * 17) % 40);
    return ids;
  }
};

TEST_F(OrderByIDTest, AllIDsDifferent) {
  std::vector<int32_t> ids = ScrambledIDs();
  ids[7] = -3;  // unsigned: the largest of all
  const std::vector<std::string> expected = PlaceScrambled(ids);
  CLayerTraverser traverser(Layer());
  EXPECT_THAT(IDOrder(traverser), ElementsAreArray(expected));
}

TEST_F(OrderByIDTest, SomeIDsAlike) {
  std::vector<int32_t> ids = ScrambledIDs();
  ids[3] = ids[30];
  ids[12] = ids[30];
  ids[20] = ids[25];
  const std::vector<std::string> expected = PlaceScrambled(ids);
  CLayerTraverser traverser(Layer());
  EXPECT_THAT(IDOrder(traverser), ElementsAreArray(expected));
}

TEST_F(LayerTraversalTest, NegativeIDsComeLastAndCountAsLargest) {
  Place({{"minus", -1, "{M}", 0, 0}, {"five", 5, "{F}", 50, 0}, {"four", 4, "{V}", 100, 0}});
  CLayerTraverser traverser(Layer());
  EXPECT_THAT(IDOrder(traverser), ElementsAre("begin", "four", "five", "minus", "end"));
  EXPECT_EQ(traverser.GetMaxControlID(), 0xFFFFFFFFu);
}

TEST_F(LayerTraversalTest, OfTwoEquallyNearControlsTheLowerIDIsTheRoot) {
  // Both corners lie sqrt(40) from the reference corner (-2, 2).
  Place({{"higher", 6, "{H}", 0, -4, 10, 10}, {"lower", 5, "{L}", 4, 0, 10, 10}});
  CLayerTraverser traverser(Layer());
  EXPECT_EQ(NameOf(traverser.GetRootControl()), "lower");
}

TEST_F(LayerTraversalTest, AFirstInnerItemLiesMoreThanOneUnitFromTheContainersCorner) {
  Place({
      {"Group", 4, "{G}", 0, 0, 100, 100, "kRadioGroup"},
      {"OnCorner", 5, "{E0}", 0, 0},
      {"OneAway", 6, "{E1}", 1, 0},
      {"Far", 8, "{E3}", 3, -3},
      {"Near", 7, "{E2}", 0, -3},
  });
  CLayerTraverser traverser(Layer());
  // The group and OnCorner tie for the root; the group has the lower ID.
  EXPECT_THAT(TreeOrder(traverser), ElementsAre("begin", "Group", "Near", "end"));
  // Controls no chain reaches are still in the ID order.
  EXPECT_THAT(IDOrder(traverser), ElementsAre("begin", "Group", "OnCorner", "OneAway", "Near", "Far", "end"));
}

TEST_F(LayerTraversalTest, CyclesAndSharedNeighboursEndWhereAControlWasLinkedBefore) {
  Place({
      {"A", 4, "{A}", 0, 0, 40, 20, "kPushButton", "{B}", "{C}"},
      {"B", 5, "{B}", 100, 0, 40, 20, "kPushButton", "{A}", "{C}"},
      {"C", 6, "{C}", 0, -50, 40, 20, "kPushButton", "{B}", "{A}"},
  });
  CLayerTraverser traverser(Layer());
  EXPECT_THAT(TreeOrder(traverser), ElementsAre("begin", "A", "B", "C", "end"));
  EXPECT_THAT(Relations(traverser), ElementsAre("begin", "right -:A>B", "below -:B>C", "end"));
}

TEST_F(LayerTraversalTest, AControlNamedFromOutsideAndInsideAGroupKeepsItsFirstParent) {
  Place({
      {"Title", 4, "{T}", 0, 0, 100, 20, "kStaticText", "{X}", "{G}"},
      {"Group", 5, "{G}", 0, -30, 200, 100, "kStaticTextGroup"},
      {"X", 6, "{X}", 10, -50},
  });
  CLayerTraverser traverser(Layer());
  // X is reached first as the title's right neighbour, at the top level.
  EXPECT_THAT(Relations(traverser), ElementsAre("begin", "right -:Title>X", "below -:Title>Group", "end"));
  EXPECT_EQ(CLayerTraverser::GetFirstInnerElement(CLayerTraverser::GetBelowElement(traverser.GetRootElement())),
            nullptr);
}

TEST_F(LayerTraversalTest, AUUIDInTwoLetterCasesLinksToTheFirstCollected) {
  Place({
      {"A", 4, "{A}", 0, 0, 40, 20, "kPushButton", "{dup}"},
      {"First", 6, "{DUP}", 100, 0},
      {"Second", 5, "{dup}", 200, 0},
      {"Unnamed", 7, "", 300, 0},
  });
  CLayerTraverser traverser(Layer());
  EXPECT_THAT(TreeOrder(traverser), ElementsAre("begin", "A", "First", "end"));
}

// The tree passes over no control when it looks a UUID up: a control that names the
// UUID it carries, collected before a copy of it, finds itself, and a control is linked
// once, so it gets no link. (A regeneration passes over the control that asks and
// draws the link to the copy; Formwright/Objects/UUIDCarriers.h.)
TEST_F(LayerTraversalTest, AControlNamingItsOwnUUIDBeforeACopyFindsItselfAndIsNotLinked) {
  Place({
      {"Self", 4, "{X}", 0, 0, 40, 20, "kPushButton", "{x}"},
      {"Copy", 5, "{X}", 100, 0},
  });
  CLayerTraverser traverser(Layer());
  EXPECT_THAT(TreeOrder(traverser), ElementsAre("begin", "Self", "end"));
  EXPECT_THAT(Relations(traverser), ElementsAre("begin", "end"));
}

TEST_F(LayerTraversalTest, ANonLayerGivesAnEmptyTraverser) {
  const HostObjectHandle control = PlaceControl({"A", 4, "{A}"});
  CLayerTraverser traverser(control);
  EXPECT_EQ(traverser.GetRootElement(), nullptr);
  EXPECT_EQ(traverser.GetRootControl(), nullptr);
  EXPECT_EQ(traverser.GetElementCount(), 0);
  EXPECT_EQ(traverser.GetMaxControlID(), 0u);
  EXPECT_THAT(TreeOrder(traverser), ElementsAre("begin", "end"));
  EXPECT_THAT(Relations(traverser), ElementsAre("begin", "end"));
  EXPECT_THAT(IDOrder(traverser), ElementsAre("begin", "end"));
  traverser.TraverseElements(nullptr);
  traverser.TraverseRelations(nullptr);
  traverser.TraverseByID(nullptr);
}

TEST_F(LayerTraversalTest, AnUnknownTypeIsLeftOutAndEveryBlockIsGivenBack) {
  Place({{"A", 4, "{A}", 0, 0}, {"Odd", 5, "{O}", 50, 0, 40, 20, "kNoSuchType"}, {"B", 6, "{B}", 100, 0}});
  const std::size_t liveBefore = host_.Memory().LiveBlocks().size();
  {
    CLayerTraverser traverser(Layer());
    EXPECT_THAT(IDOrder(traverser), ElementsAre("begin", "A", "B", "end"));
    EXPECT_GT(host_.Memory().LiveBlocks().size(), liveBefore) << "nodes and controls come from Planora's allocator";
  }
  EXPECT_EQ(host_.Memory().LiveBlocks().size(), liveBefore);
  EXPECT_THAT(host_.Memory().Errors(), ::testing::IsEmpty());
}

}  // namespace
