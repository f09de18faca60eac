// The drawing's objects through the services: the lists and their walk, names,
// bounds, selection, moves into containers, drawing order, deletion, layer elevation.

#include <algorithm>
#include <cstring>
#include <deque>
#include <random>
#include <vector>

#include "planora/standin/tests/DrawingFixture.h"

namespace drawing_test {
namespace {

using standin::ObjectType::kGroup;
using standin::ObjectType::kLayer;
using standin::ObjectType::kLine;
using standin::ObjectType::kParametric;
using standin::ObjectType::kPolygon;
using standin::ObjectType::kRecordFormat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ObjectsTest = DrawingTest;

TEST_F(ObjectsTest, ANewDrawingHasOneActiveLayerAndTheHostsKinds) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(TypeOf(layer), kLayer);
  EXPECT_EQ(NameOf(layer), "Layer 1");
  EXPECT_THAT(Members(layer), IsEmpty());
  // A new drawing holds a single layer, so walking on from it ends at once.
  EXPECT_EQ(HostNextObject(gHostCallback, layer), nullptr);
  // The record formats of the host's two kinds exist from the start and can be found by name.
  for (const char* kind : {"FormwrightControl", "Formwright Link"}) {
    const HostHandle format = ByName(kind);
    EXPECT_EQ(TypeOf(format), kRecordFormat) << kind;
    EXPECT_EQ(NameOf(format), kind);
  }
  EXPECT_EQ(TypeOf(nullptr), 0);
  int unknown = 0;
  // A pointer the drawing never handed out reports type 0, just as null does.
  EXPECT_EQ(TypeOf(&unknown), 0);
}

TEST_F(ObjectsTest, NewObjectsGoOnTheActiveLayerInOrderAndTheWalkEnds) {
  const HostHandle first = HostGetActiveLayer(gHostCallback);
  const HostHandle second = NewLayer("Second");
  // The second layer is made active through the model, so the following creations land on it in
  // the order they are made.
  host_.Drawing().Content().SetActiveLayer(second);
  const HostHandle line = NewLine(0, 0, 1, 1);
  const HostHandle polygon = HostCreatePolygon(gHostCallback);
  const HostHandle control = NewControl();

  EXPECT_EQ(HostGetActiveLayer(gHostCallback), second);
  EXPECT_THAT(Members(second), ElementsAre(line, polygon, control));
  EXPECT_THAT(Members(first), IsEmpty());
  // The walk also steps through the list of layers, so the first layer is followed by the second.
  EXPECT_EQ(HostNextObject(gHostCallback, first), second);
  EXPECT_EQ(HostGetParent(gHostCallback, polygon), second);
  EXPECT_EQ(HostGetParent(gHostCallback, second), nullptr);
  EXPECT_EQ(TypeOf(line), kLine);
  EXPECT_EQ(TypeOf(polygon), kPolygon);
  EXPECT_EQ(TypeOf(control), kParametric);
  // Searching by type starts at the object given and stays in its list.
  EXPECT_EQ(HostFindObjectOfType(gHostCallback, line, kParametric), control);
  // Nothing of type line follows the control in its list, so the result is null even though a line
  // comes before it.
  EXPECT_EQ(HostFindObjectOfType(gHostCallback, control, kLine), nullptr);
  EXPECT_EQ(HostFindObjectOfType(gHostCallback, nullptr, kLine), nullptr);
}

// The walk steps on from where it last saw an object; every change of the list in
// front of an object (a deletion, an insertion, a reorder, a move away) must still
// give the list as it now is, and a walk that runs while the list changes must not lose its place.
TEST_F(ObjectsTest, TheWalkFollowsEveryChangeOfTheList) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  std::vector<HostHandle> lines;
  // Six vertical lines, told apart by their x value i.
  for (int i = 0; i < 6; ++i) lines.push_back(NewLine(i, 0, i, 1));
  EXPECT_THAT(Members(layer), ElementsAre(lines[0], lines[1], lines[2], lines[3], lines[4], lines[5]));

  // After lines[1] is deleted, the walk is asked from lines[4], which lies behind the change, and
  // then from lines[0], whose successor was the deleted object.
  HostDeleteObject(gHostCallback, lines[1], 1);
  EXPECT_EQ(HostNextObject(gHostCallback, lines[4]), lines[5]);
  EXPECT_EQ(HostNextObject(gHostCallback, lines[0]), lines[2]);
  EXPECT_EQ(HostNextObject(gHostCallback, lines[5]), nullptr);

  // lines[5] moves to directly after lines[0] in the list.
  HostReorderObject(gHostCallback, lines[5], lines[0]);
  EXPECT_THAT(Members(layer), ElementsAre(lines[0], lines[5], lines[2], lines[3], lines[4]));

  const HostHandle group = NewGroup(layer);
  // Moving lines[2] into the group takes it out of the layer. As the group's only member, it has
  // no successor.
  HostMoveObjectToLayer(gHostCallback, lines[2], group);
  EXPECT_THAT(Members(layer), ElementsAre(lines[0], lines[5], lines[3], lines[4], group));
  EXPECT_THAT(Members(group), ElementsAre(lines[2]));
  EXPECT_EQ(HostNextObject(gHostCallback, lines[2]), nullptr);

  // Deleting the object just walked past, as a module deletes a link it met.
  std::vector<HostHandle> walked;
  // The next object is fetched before the deletion. Deleting lines[0], which lies before the
  // current object, must not change where the walk goes next.
  for (HostHandle at = HostFirstMemberObject(gHostCallback, layer); at != nullptr;) {
    walked.push_back(at);
    const HostHandle next = HostNextObject(gHostCallback, at);
    if (at == lines[5]) HostDeleteObject(gHostCallback, lines[0], 1);
    at = next;
  }
  EXPECT_THAT(walked, ElementsAre(lines[0], lines[5], lines[3], lines[4], group));
  EXPECT_THAT(Members(layer), ElementsAre(lines[5], lines[3], lines[4], group));
}

// On a long list, deletions and reorders move the objects behind them by a few places
// or by many: the walk must step on correctly whichever it was, and however many changes
// came since an object was last seen.
TEST_F(ObjectsTest, TheWalkFollowsManyChangesOfALongList) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  std::vector<HostHandle> expected;
  // With 400 lines, each change can move the objects behind it by a few places or by many.
  for (int i = 0; i < 400; ++i) expected.push_back(NewLine(i, 0, i, 1));
  // The fixed seed gives the same sequence of changes in every run, so a failure can be
  // reproduced.
  std::mt19937 random(7);
  // below(n) gives a value in [0, n). n is never 0 here, because the loop only runs while more
  // than two objects remain.
  const auto below = [&random](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
  while (expected.size() > 2) {
    // Mostly deletions near the front, as a routine deletes a layer's old objects in
    // order, now and then a reorder that puts an object directly behind another in the
    // list.
    const std::size_t at = below(3) == 0 ? below(expected.size()) : below(std::min<std::size_t>(expected.size(), 4));
    // One time in five the change is a reorder; otherwise it is a deletion.
    if (below(5) == 0) {
      const std::size_t to = below(expected.size());
      // Reordering an object behind itself is skipped, and continue also skips the probe for that
      // round.
      if (to == at) continue;
      const HostHandle object = expected[at];
      HostReorderObject(gHostCallback, object, expected[to]);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
      // Once at is erased, the reference sits one index lower if it lay behind at. For example,
      // with [A, B, C, D], at 0 and to 2: erasing A leaves [B, C, D], the reference C is now at
      // index 1, and A goes after it, giving [B, C, A, D].
      const auto reference = std::find(expected.begin(), expected.end(), expected[to > at ? to - 1 : to]);
      expected.insert(reference + 1, object);
    } else {
      HostDeleteObject(gHostCallback, expected[at], 1);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // A random probe compares the service's successor with the expected list. The last object must
    // have no successor.
    const std::size_t probe = below(expected.size());
    const HostHandle next = probe + 1 < expected.size() ? expected[probe + 1] : nullptr;
    ASSERT_EQ(HostNextObject(gHostCallback, expected[probe]), next) << expected.size() << " objects left";
  }
  std::vector<HostHandle> walked;
  for (HostHandle at = HostFirstMemberObject(gHostCallback, layer); at != nullptr;
       at = HostNextObject(gHostCallback, at))
    walked.push_back(at);
  EXPECT_EQ(walked, expected);
}

TEST_F(ObjectsTest, NamesUpToSixtyThreeCharactersAreKeptAndFoundIgnoringCase) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  // The line is moved into a group to show that the name search also reaches members of groups.
  const HostHandle group = NewGroup(layer);
  const HostHandle inner = NewLine(0, 0, 1, 1);
  HostMoveObjectToLayer(gHostCallback, inner, group);

  const std::string longest(63, 'n');
  SetName(inner, longest);
  EXPECT_EQ(NameOf(inner), longest);
  // A 64-character name is refused, and the 63-character name stays.
  SetName(inner, std::string(64, 'x'));
  EXPECT_EQ(NameOf(inner), longest) << "a name no buffer can hold is refused";

  SetName(inner, "Door Frame");
  EXPECT_EQ(ByName("door frame"), inner) << "members of groups are found too";
  // Only whole names match, though case is ignored, so a prefix or an empty name finds nothing.
  EXPECT_EQ(ByName("Door"), nullptr);
  EXPECT_EQ(ByName(""), nullptr);
  SetName(inner, "");
  EXPECT_EQ(NameOf(inner), "");
  EXPECT_EQ(ByName("Door Frame"), nullptr);
}

TEST_F(ObjectsTest, TheNameOutputNeverPassesSixtyFourBytes) {
  const HostHandle line = NewLine(0, 0, 1, 1);
  SetName(line, std::string(63, 'a'));
  // The buffer is larger than any name output, and it is filled with 0xCC so that written bytes
  // can be told from untouched ones.
  unsigned char buffer[80];
  std::memset(buffer, 0xCC, sizeof buffer);
  HostGetObjectName(gHostCallback, line, buffer);
  // The first byte holds the length, 63, and the characters fill bytes 1 to 63. Nothing from byte
  // 64 on is written, so the output is at most 64 bytes.
  EXPECT_EQ(buffer[0], 63);
  for (std::size_t i = 64; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 0xCC) << "byte " << i;
}

// One row of the bounds table. The name serves as the test name suffix and as the printed form of
// the case.
struct BoundsCase {
  const char* name;
  std::function<HostHandle(DrawingTest&)> make;
  bool answered;
  HostRect expected;  // when answered
};

// Lets googletest print a case by its name instead of dumping its bytes.
void PrintTo(const BoundsCase& c, std::ostream* out) { *out << c.name; }

class BoundsTest : public DrawingTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoundsTest, AreAnsweredOrLeaveThePresetUntouched) {
  const HostHandle object = GetParam().make(*this);
  // The output is preset in advance, and a kind that gives no answer must leave the preset
  // untouched byte for byte.
  HostRect bounds = InvertedPreset();
  const bool answered = HostGetObjectBounds(gHostCallback, object, &bounds);
  EXPECT_EQ(answered, GetParam().answered);
  // Unanswered cases are compared against the preset itself, so their expected field is never
  // read.
  const HostRect expected = GetParam().answered ? GetParam().expected : InvertedPreset();
  EXPECT_EQ(std::memcmp(&bounds, &expected, sizeof bounds), 0)
      << bounds.top << " " << bounds.left << " " << bounds.bottom << " " << bounds.right;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BoundsTest,
    ::testing::Values(
        BoundsCase{
            "LineDrawnLeftwardsAndDown", [](DrawingTest& t) { return t.NewLine(5, 4, -1, -2); }, true, {4, -1, -2, 5}},
        BoundsCase{"EmptyPolygon", [](DrawingTest&) { return HostCreatePolygon(gHostCallback); }, false, {}},
        BoundsCase{"PolygonOfVertices",
                   [](DrawingTest&) {
                     const HostHandle polygon = HostCreatePolygon(gHostCallback);
                     // Points are y then x, so the y values are 1, -3 and 0 and the x values are
                     // 2, 7 and 0. That gives top 1, left 0, bottom -3 and right 7.
                     for (const HostPoint2D point : {HostPoint2D{1, 2}, HostPoint2D{-3, 7}, HostPoint2D{0, 0}})
                       HostAddVertex(gHostCallback, polygon, &point, 0, 0, 0);
                     return polygon;
                   },
                   true,
                   {1, 0, -3, 7}},
        BoundsCase{
            "RectangleSetUpsideDown",
            [](DrawingTest& t) {
              const HostHandle rectangle = t.NewRectangle(HostGetActiveLayer(gHostCallback), HostRect{0, 0, 0, 0});
              // Here top -2 lies below bottom 3, and left 9 lies right of right 1. The bounds read
              // back with the edges in order: {3, 1, -2, 9}.
              const HostRect upsideDown{-2, 9, 3, 1};
              HostSetObjectBounds(gHostCallback, rectangle, &upsideDown);
              return rectangle;
            },
            true,
            {3, 1, -2, 9}},
        BoundsCase{"GroupOfTwo",
                   [](DrawingTest& t) {
                     // The union of (0, 0)-(1, 1) and (10, -5)-(12, -4) is top 1, left 0, bottom
                     // -5, right 12.
                     const HostHandle group = t.NewGroup(HostGetActiveLayer(gHostCallback));
                     HostMoveObjectToLayer(gHostCallback, t.NewLine(0, 0, 1, 1), group);
                     HostMoveObjectToLayer(gHostCallback, t.NewLine(10, -5, 12, -4), group);
                     return group;
                   },
                   true,
                   {1, 0, -5, 12}},
        BoundsCase{
            "EmptyGroup", [](DrawingTest& t) { return t.NewGroup(HostGetActiveLayer(gHostCallback)); }, false, {}},
        BoundsCase{"ControlWithoutMembers", [](DrawingTest& t) { return t.NewControl(3, 4); }, false, {}},
        BoundsCase{"ControlMembersPlacedByItsMatrix",
                   [](DrawingTest& t) {
                     // Turned by 90 degrees and moved to (100, 50): local (0..2, 0..1) lands on (99..100, 50..52).
                     const HostHandle control = t.NewControl(100, 50, 90);
                     // The scope lasts until the lambda returns, so the line is made while it
                     // lives and becomes the control's member.
                     standin::DrawingModel::RegenerationScope drawing(t.host_.Drawing(), control);
                     t.NewLine(0, 0, 2, 1);
                     return control;
                   },
                   true,
                   {52, 99, 50, 100}},
        BoundsCase{"Format", [](DrawingTest& t) { return t.ByName("FormwrightControl"); }, false, {}},
        BoundsCase{"NullHandle", [](DrawingTest&) { return HostHandle{}; }, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectsTest, SelectionIsPerObjectAndDeselectAllClearsEveryObject) {
  const HostHandle a = NewLine(0, 0, 1, 1);
  const HostHandle b = NewLine(0, 0, 2, 2);
  HostSetObjectSelected(gHostCallback, a, true);
  HostSetObjectSelected(gHostCallback, b, true);
  // Selection is a flag on each object: b is cleared again while a keeps its own flag.
  HostSetObjectSelected(gHostCallback, b, false);
  EXPECT_TRUE(Content().Find(a)->selected);
  EXPECT_FALSE(Content().Find(b)->selected);
  HostSetObjectSelected(gHostCallback, b, true);
  // b is set again first, so deselect-all is shown to clear more than one selected object.
  HostDeselectAll(gHostCallback);
  EXPECT_FALSE(Content().Find(a)->selected);
  EXPECT_FALSE(Content().Find(b)->selected);
}

TEST_F(ObjectsTest, MovingIntoAContainerNeverMakesACycle) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  const HostHandle outer = NewGroup(layer);
  const HostHandle inner = NewGroup(layer);
  const HostHandle line = NewLine(0, 0, 1, 1);
  const HostHandle control = NewControl();

  // These two moves are allowed: a group into a group, and a line into a parametric object.
  HostMoveObjectToLayer(gHostCallback, inner, outer);
  HostMoveObjectToLayer(gHostCallback, line, control);
  EXPECT_THAT(Members(layer), ElementsAre(outer, control));
  EXPECT_THAT(Members(outer), ElementsAre(inner));
  EXPECT_THAT(Members(control), ElementsAre(line)) << "a parametric object is a container too";
  EXPECT_EQ(HostGetParent(gHostCallback, line), control);

  HostMoveObjectToLayer(gHostCallback, outer, inner);               // into its own member
  HostMoveObjectToLayer(gHostCallback, outer, outer);               // into itself
  HostMoveObjectToLayer(gHostCallback, line, NewLine(5, 5, 6, 6));  // into a shape
  HostMoveObjectToLayer(gHostCallback, layer, outer);               // a layer into a group
  // Every refused move above leaves the parents as they were.
  EXPECT_EQ(HostGetParent(gHostCallback, outer), layer);
  EXPECT_EQ(HostGetParent(gHostCallback, line), control);
  EXPECT_EQ(HostGetParent(gHostCallback, layer), nullptr);
}

TEST_F(ObjectsTest, ReorderPutsTheObjectDirectlyInFrontOfTheReference) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  const HostHandle a = NewLine(0, 0, 1, 1);
  const HostHandle b = NewLine(0, 0, 2, 2);
  const HostHandle c = NewLine(0, 0, 3, 3);
  // a is placed directly after b in the list.
  HostReorderObject(gHostCallback, a, b);
  EXPECT_THAT(Members(layer), ElementsAre(b, a, c));
  HostReorderObject(gHostCallback, a, c);
  EXPECT_THAT(Members(layer), ElementsAre(b, c, a));
  // A null object, a null reference, or a reference outside the layer (a record format) each leave
  // the order unchanged.
  HostReorderObject(gHostCallback, nullptr, c);
  HostReorderObject(gHostCallback, a, nullptr);
  HostReorderObject(gHostCallback, a, ByName("FormwrightControl"));
  EXPECT_THAT(Members(layer), ElementsAre(b, c, a));
}

TEST_F(ObjectsTest, DeletingTakesMembersAndRecordsAlongAndKeepsTheLastLayer) {
  const HostHandle first = HostGetActiveLayer(gHostCallback);
  const HostHandle group = NewGroup(first);
  const HostHandle line = NewLine(0, 0, 1, 1);
  HostMoveObjectToLayer(gHostCallback, line, group);
  const HostHandle control = NewControl();
  // The control's own record, which is deleted together with the control.
  const HostHandle record = HostFindAuxObject(gHostCallback, control, standin::ObjectType::kRecord);
  ASSERT_NE(record, nullptr);
  // Deleting the group takes its line along, and deleting the control takes its record along, so
  // four handles should be freed.
  const std::size_t handlesBefore = host_.Handles().LiveCount();

  HostDeleteObject(gHostCallback, group, 1);
  HostDeleteObject(gHostCallback, control, 0);
  EXPECT_THAT(Members(first), IsEmpty());
  // Each deleted object, including the members and records taken along, reports type 0 and no
  // longer holds a handle.
  for (const HostHandle gone : {group, line, control, record}) {
    EXPECT_EQ(TypeOf(gone), 0);
    EXPECT_FALSE(host_.Handles().Owns(static_cast<Planora::HostMemoryHandle>(gone)));
  }
  EXPECT_EQ(host_.Handles().LiveCount(), handlesBefore - 4);

  const HostHandle second = NewLayer("Second");
  HostDeleteObject(gHostCallback, first, 1);
  EXPECT_EQ(HostGetActiveLayer(gHostCallback), second) << "the active layer went, another takes its place";
  // The drawing refuses to delete its only remaining layer.
  HostDeleteObject(gHostCallback, second, 1);
  EXPECT_EQ(TypeOf(second), kLayer) << "a drawing keeps one layer";
}

TEST_F(ObjectsTest, LayerElevationIsAnsweredForLayersOnly) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  // The elevation is set directly in the model, so the service can only return it by reading the
  // layer.
  Content().Find(layer)->elevation = 2.75;
  double elevation = -1;
  // Service 1000 writes a layer's elevation and returns true.
  EXPECT_TRUE(HostCallService(gHostCallback, 1000, layer, &elevation));
  EXPECT_EQ(elevation, 2.75);
  elevation = -1;
  // For a line or a null handle, the service returns false and leaves the output unchanged.
  EXPECT_FALSE(HostCallService(gHostCallback, 1000, NewLine(0, 0, 1, 1), &elevation));
  EXPECT_FALSE(HostCallService(gHostCallback, 1000, nullptr, &elevation));
  EXPECT_EQ(elevation, -1);
}

TEST_F(ObjectsTest, UpdatesAndRedrawsAreRecorded) {
  HostRect everywhere = InvertedPreset();
  // The recorder is cleared first, so only the four calls below are recorded, in the order they
  // are made.
  host_.Recorder().Clear();
  HostEnableUpdates(gHostCallback, false);
  EXPECT_FALSE(host_.Drawing().UpdatesEnabled());
  HostEnableUpdates(gHostCallback, true);
  HostInvalidateRect(gHostCallback, &everywhere);
  HostRedrawRect(gHostCallback, &everywhere);
  EXPECT_TRUE(host_.Drawing().UpdatesEnabled());
  std::vector<int32_t> numbers;
  for (const standin::RecordedCall& call : host_.Recorder().Calls()) numbers.push_back(call.number);
  // The two enable calls share one number, and the invalidate and the redraw each follow with
  // their own.
  EXPECT_THAT(numbers, ElementsAre(174, 174, 171, 176));
}

// A long run regenerates object after object, each marked through a variable, while
// older objects are deleted: the marks of deleted objects are not kept for the whole
// run, and those of the drawing's objects stay readable.
TEST_F(ObjectsTest, VariablesOfDeletedObjectsAreNotKeptForTheWholeRun) {
  // This block is stored as variable 800 on each object, and it lands in the model's
  // booleanVariables map under the key (object, 800).
  Planora::Services::HostVariableBlock marked{};
  marked.kind = 0;
  marked.value[0] = 1;
  const HostHandle kept = NewLine(0, 0, 1, 1);
  ASSERT_EQ(HostSetObjectVariable(gHostCallback, kept, 800, &marked), 1);
  constexpr std::size_t kAlive = 300;
  std::deque<HostHandle> alive;
  // 20000 lines are made, but only the newest 300 are kept, so 19700 are deleted along the way.
  for (int made = 0; made < 20000; ++made) {
    alive.push_back(NewLine(0, 0, 1, 1));
    ASSERT_EQ(HostSetObjectVariable(gHostCallback, alive.back(), 800, &marked), 1);
    if (alive.size() > kAlive) {
      HostDeleteObject(gHostCallback, alive.front(), 0);
      alive.pop_front();
    }
  }
  const auto& variables = host_.Properties().booleanVariables;
  // The map stays at or below 1024 entries, far fewer than the 20001 marks that were set, so
  // entries for deleted objects are dropped during the run.
  EXPECT_LE(variables.size(), 1024u);
  // Both the long-lived line and the newest one still read 1.
  EXPECT_EQ(variables.at({kept, 800}), 1);
  EXPECT_EQ(variables.at({alive.back(), 800}), 1);
}

}  // namespace
}  // namespace drawing_test
