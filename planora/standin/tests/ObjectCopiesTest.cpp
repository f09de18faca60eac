// Copying an object, putting it into a layer and placing it by a matrix, through the
// IHostServices operations an import uses.

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "planora/standin/ParametricKinds.h"
#include "planora/standin/RecordBlocks.h"
#include "planora/standin/tests/DrawingFixture.h"

namespace drawing_test {
namespace {

using Planora::HostMatrix;
using standin::BlockBytes;
using standin::ObjectType::kParametric;
using standin::ObjectType::kRecord;
using ::testing::ElementsAre;

// Helpers that reach objects both through the callback functions and through the IHostServices
// operations an import calls.
class ObjectCopiesTest : public DrawingTest {
 public:
  // Copies the block's bytes out so two records can be compared, and so the result stays as read
  // even if the record changes afterwards.
  std::vector<uint8_t> Bytes(HostHandle handle) {
    const std::span<const uint8_t> bytes = BlockBytes(host_.Handles(), handle);
    return {bytes.begin(), bytes.end()};
  }
  // The record attached to object, found as its aux object of type kRecord.
  HostHandle RecordOf(HostHandle object) { return HostFindAuxObject(gHostCallback, object, kRecord); }
  uint8_t* RecordByte(HostHandle object, std::size_t at) {
    // The record handle is read as a memory handle; dereferencing gives the block's start, so the
    // pointer writes straight into the record's bytes.
    return static_cast<uint8_t*>(*static_cast<Planora::HostMemoryHandle>(RecordOf(object))) + at;
  }

  HostHandle Copy(HostHandle object) { return Ops().copyObject(gHostServices, object); }
  void PutInto(HostHandle object, HostHandle layer) { Ops().putIntoLayer(gHostServices, object, layer); }
  void Place(HostHandle object, const HostMatrix& matrix) { Ops().placeByMatrix(gHostServices, object, &matrix); }
  HostMatrix MatrixOf(HostHandle object) {
    // Zero-filled so a failed read leaves an all-zero matrix.
    HostMatrix matrix{};
    HostGetEntityMatrix(gHostCallback, object, &matrix);
    return matrix;
  }
};

TEST_F(ObjectCopiesTest, ACopyHasItsOwnRecordAndMembersAndLiesAfterTheOriginal) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  const HostHandle control = NewControl(5, 7);
  // Made after the control, so the copy must land between control and after.
  const HostHandle after = NewLine(0, 0, 1, 1);
  *RecordByte(control, 46) = 0x5A;  // a value the kind's defaults do not have
  // A line made outside a regeneration goes onto the layer: make it the control's member.
  const HostHandle member = NewLine(0, 0, 2, 2);
  // Detached first, so the line is only in the control and not also on the layer.
  Content().Detach(member);
  Content().AppendMember(control, member);

  const HostHandle copy = Copy(control);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, control);
  EXPECT_EQ(TypeOf(copy), kParametric);
  // The copy lies right behind its original, ahead of later objects.
  EXPECT_THAT(Members(layer), ElementsAre(control, copy, after));

  const HostHandle record = RecordOf(copy);
  ASSERT_NE(record, nullptr);
  EXPECT_NE(record, RecordOf(control));
  // Byte-for-byte the same as the original's record, including the 0x5A at offset 46.
  EXPECT_EQ(Bytes(record), Bytes(RecordOf(control)));
  EXPECT_EQ(HostGetRecordFormat(gHostCallback, record), HostGetRecordFormat(gHostCallback, RecordOf(control)));
  EXPECT_EQ(HostGetAuxOwner(gHostCallback, record), copy);
  *RecordByte(copy, 46) = 0x11;
  EXPECT_EQ(*RecordByte(control, 46), 0x5A) << "the copy's record is its own";

  const std::vector<HostHandle> members = Members(copy);
  ASSERT_EQ(members.size(), 1u);
  // The member is copied too: a new line, not the original member.
  EXPECT_NE(members[0], member);
  EXPECT_EQ(TypeOf(members[0]), standin::ObjectType::kLine);
  // The copy keeps the original's placement of 5, 7 from NewControl(5, 7).
  EXPECT_EQ(MatrixOf(copy).offset[0], 5);
  EXPECT_EQ(MatrixOf(copy).offset[1], 7);
}

TEST_F(ObjectCopiesTest, AnImportBuildsItsObjectsOnTheActiveLayerAndPlacesThem) {
  const HostHandle first = HostGetActiveLayer(gHostCallback);
  const HostHandle second = NewLayer("Dialog");
  // Making second active puts the control on second.
  Content().SetActiveLayer(second);
  const HostHandle control = NewControl();
  EXPECT_THAT(Members(second), ElementsAre(control)) << "a new object goes onto the active layer";

  const HostHandle copy = Copy(control);
  PutInto(copy, first);
  EXPECT_THAT(Members(second), ElementsAre(control));
  // The copy first lies in second behind control; PutInto moves it to first.
  EXPECT_THAT(Members(first), ElementsAre(copy));
  PutInto(control, first);
  // PutInto appends at the end of the target layer, so control lands behind copy.
  EXPECT_THAT(Members(first), ElementsAre(copy, control)) << "put at the end of the layer";

  HostMatrix placement = standin::IdentityMatrix();
  placement.offset[0] = 12.7;
  placement.offset[1] = -3.9;
  Place(copy, placement);
  EXPECT_EQ(MatrixOf(copy).offset[0], 12.7);
  EXPECT_EQ(MatrixOf(copy).offset[1], -3.9);
  // Placing the copy changes only the copy's matrix.
  EXPECT_EQ(MatrixOf(control).offset[0], 0) << "the original stays where it was";
}

// An import copies an object and at once puts the copy into a layer, many times over,
// with walks of the layers in between or not. Whatever the mix, every list must read
// as if each copy had first been put into the list behind its original and then moved.
TEST_F(ObjectCopiesTest, CopiesAndMovesLeaveTheListsAsCopyingInPlaceThenMovingDoes) {
  const HostHandle first = HostGetActiveLayer(gHostCallback);
  const HostHandle second = NewLayer("Dialog");
  const std::vector<HostHandle> layers = {first, second};
  // The model: each layer's expected members, in order.
  std::map<HostHandle, std::vector<HostHandle>> expected;
  std::vector<HostHandle> copyable;
  // Every object made is added to its layer's model list and can be picked for copying.
  const auto made = [&](HostHandle object, HostHandle layer) {
    expected[layer].push_back(object);
    copyable.push_back(object);
  };
  made(NewControl(1, 1), first);
  made(NewLine(0, 0, 1, 1), first);
  made(NewControl(2, 2), first);
  made(NewGroup(first), first);
  made(NewRectangle(second, HostRect{0, 0, 1, 1}), second);
  // Finds the model list that holds object; after a failure it falls back to the list under
  // nullptr so callers still get a list to change.
  const auto holderOf = [&](HostHandle object) -> std::vector<HostHandle>& {
    for (auto& [layer, members] : expected)
      if (std::find(members.begin(), members.end(), object) != members.end()) return members;
    ADD_FAILURE() << "an object lies in no layer";
    return expected[nullptr];
  };
  const auto expectLists = [&](int step) {
    for (HostHandle layer : layers) ASSERT_EQ(Members(layer), expected[layer]) << "step " << step;
  };

  // The fixed seed makes the same 600 steps every run, so a failing step can be repeated.
  std::mt19937 random(30);
  HostHandle lastCopy = nullptr;
  for (int step = 0; step < 600; ++step) {
    // Choice 0 to 3 copies (40 percent), 4 to 7 moves (40 percent), 8 makes a line on a random
    // active layer, 9 compares all lists.
    const unsigned choice = random() % 10;
    if (choice < 4) {
      const HostHandle original = copyable[random() % copyable.size()];
      const HostHandle copy = Copy(original);
      ASSERT_NE(copy, nullptr);
      std::vector<HostHandle>& list = holderOf(original);
      // The model puts the copy right behind its original.
      list.insert(std::find(list.begin(), list.end(), original) + 1, copy);
      copyable.push_back(copy);
      lastCopy = copy;
      // On about a third of copies the parent is asked at once, before any move, so queries fall
      // between copies and moves.
      if (random() % 3 == 0) {
        ASSERT_EQ(HostGetParent(gHostCallback, copy), HostGetParent(gHostCallback, original)) << "step " << step;
      }
    } else if (choice < 8) {
      const HostHandle moving =
          (lastCopy != nullptr && random() % 4 != 0) ? lastCopy : copyable[random() % copyable.size()];
      const HostHandle layer = layers[random() % layers.size()];
      PutInto(moving, layer);
      std::vector<HostHandle>& list = holderOf(moving);
      // The model moves the object from its list to the end of the target, even when both are the
      // same layer.
      list.erase(std::find(list.begin(), list.end(), moving));
      expected[layer].push_back(moving);
      // Cleared so the next move takes a random object unless a new copy is made first.
      lastCopy = nullptr;
    } else if (choice < 9) {
      Content().SetActiveLayer(layers[random() % layers.size()]);
      // A line made outside a regeneration goes onto the active layer, so the model adds it there.
      made(NewLine(0, 0, 2, 2), HostGetActiveLayer(gHostCallback));
    } else {
      expectLists(step);
    }
  }
  expectLists(600);
}

TEST_F(ObjectCopiesTest, ATwoPointObjectPlacedByAMatrixTakesItsPointsAlong) {
  const std::vector<unsigned char> kind = Counted(standin::kLinkKindName);
  const HostPoint2D origin{0, 0};
  const HostHandle link = HostCreateParametric(gHostCallback, kind.data(), &origin, 0);
  ASSERT_NE(link, nullptr);
  const HostPoint2D start{1, 2};
  const HostPoint2D end{3, 4};
  HostSetLineEndpoints(gHostCallback, link, &start, &end);

  // Starts from the link's own matrix so only the offset changes.
  HostMatrix placement = MatrixOf(link);
  placement.offset[0] += 10;
  placement.offset[1] += 20;
  Place(link, placement);
  HostPoint2D movedStart{};
  HostPoint2D movedEnd{};
  HostGetLineEndpoints(gHostCallback, link, &movedStart, &movedEnd);
  // Each endpoint moves by the offset, here by 10 in x and 20 in y.
  EXPECT_EQ(movedStart.x, start.x + 10);
  EXPECT_EQ(movedStart.y, start.y + 20);
  EXPECT_EQ(movedEnd.x, end.x + 10);
  EXPECT_EQ(movedEnd.y, end.y + 20);
}

TEST_F(ObjectCopiesTest, WhatIsNoDrawnObjectIsNeitherCopiedNorPutIntoALayer) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  const HostHandle control = NewControl();
  const HostHandle group = NewGroup(layer);
  // The object count before, to show the refused copies below make nothing.
  const std::size_t objects = Content().Objects().size();

  EXPECT_EQ(Copy(layer), nullptr);
  EXPECT_EQ(Copy(RecordOf(control)), nullptr);
  EXPECT_EQ(Copy(ByName("FormwrightControl")), nullptr) << "a format";
  EXPECT_EQ(Copy(nullptr), nullptr);
  EXPECT_EQ(Content().Objects().size(), objects);

  // Each of these puts is refused: a control into a group, a record into a layer, a layer into
  // itself.
  PutInto(control, group);
  PutInto(RecordOf(control), layer);
  PutInto(layer, layer);
  // The layer's members are unchanged and the record keeps its owner.
  EXPECT_THAT(Members(layer), ElementsAre(control, group));
  EXPECT_EQ(HostGetAuxOwner(gHostCallback, RecordOf(control)), control);
}

TEST_F(ObjectCopiesTest, ARefusedCopyMakesNothing) {
  const HostHandle control = NewControl();
  const std::size_t objects = Content().Objects().size();
  // Refuses operation 738 of the services interface; Copy then returns null and the object count
  // stays.
  host_.Interfaces().RefuseOperation(standin::InterfaceKind::kServices, 738);
  EXPECT_EQ(Copy(control), nullptr);
  EXPECT_EQ(Content().Objects().size(), objects);
}

}  // namespace
}  // namespace drawing_test
