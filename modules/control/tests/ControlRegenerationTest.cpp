// A control object regenerated through FormwrightControl, as Planora regenerates it
// (service 153 and creation): the preview drawn into the object, the object named after
// its UUID, the link end points written, the links made; or, for a control without a
// behaviour or whose preview Planora cannot make, the placeholder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "modules/control/tests/ControlModuleFixture.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/Palette.h"

namespace {

namespace Svc = Planora::Services;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Each test opens a drawing built from the fixture's text and finds the control by name. It then
// regenerates the control and checks the object's members, name and parameters, and the update-off
// depth the host keeps.
class ControlRegenerationTest : public ControlModuleTest {
 protected:
  // As another module asks Planora to, through service 153.
  void Regenerate(Planora::HostHandle object) {
    // The reset service is looked up by its number and cast to its declared function type. Calling
    // it reaches the module the way Planora's regeneration does, rather than sending the event
    // directly.
    const auto reset = reinterpret_cast<Svc::ResetObject::Fn>(host_.LookupService(Svc::ResetObject::kNumber));
    reset(object);
  }

  // The members of the object drawn as the placeholder is: polygons of eight vertices in pen pattern -3.
  std::vector<const standin::DrawingObject*> Placeholders(Planora::HostHandle object) {
    // Only direct members are searched. A control with a working preview yields an empty list.
    std::vector<const standin::DrawingObject*> found;
    for (Planora::HostHandle member : Object(object).members) {
      const standin::DrawingObject& shape = Object(member);
      // All three conditions must hold, so an eight-vertex preview polygon in another pen pattern
      // is not counted.
      if (shape.type == standin::ObjectType::kPolygon && shape.vertices.size() == 8 &&
          shape.attributes.penPattern == -3)
        found.push_back(&shape);
    }
    return found;
  }

  void ExpectPlaceholder(const standin::DrawingObject& shape) {
    // Corners are kept in drawing order, so ElementsAre checks both positions and sequence. The
    // path traces a 200 by 200 square centred on the origin together with both of its diagonals as
    // one closed path of eight vertices.
    std::vector<std::pair<double, double>> corners;
    for (const standin::Vertex& vertex : shape.vertices) {
      corners.emplace_back(vertex.point.x, vertex.point.y);
      // Every vertex must have kind 0, not only the first.
      EXPECT_EQ(vertex.kind, 0);
    }
    EXPECT_THAT(corners, ElementsAre(std::pair(100.0, 100.0), std::pair(100.0, -100.0), std::pair(-100.0, -100.0),
                                     std::pair(-100.0, 100.0), std::pair(-100.0, -100.0), std::pair(100.0, 100.0),
                                     std::pair(100.0, -100.0), std::pair(-100.0, 100.0)));
    EXPECT_TRUE(shape.closed);
    EXPECT_EQ(shape.attributes.fillPattern, 0) << "no fill";
    EXPECT_EQ(shape.attributes.penPattern, -3);
    // The colour is checked through the palette's nearest index, so the test does not depend on
    // which palette slot holds red.
    EXPECT_EQ(shape.attributes.colors[2], standin::NearestPaletteIndex({0xFFFF, 0, 0}));
  }

  // When the parameter holds another type, the expectation fails and 0 is returned, so the calling
  // test goes on and reports any further mismatches.
  double Real(Planora::HostHandle control, int32_t index) {
    const standin::FieldData value = Parameter(control, index);
    const double* real = std::get_if<double>(&value);
    EXPECT_NE(real, nullptr) << "parameter " << index;
    return real == nullptr ? 0 : *real;
  }
};

TEST_F(ControlRegenerationTest, ANewControlIsDrawnNamedAfterItsUUIDAndStaysSoWhenRegeneratedAgain) {
  // An empty UUID leaves the UUID out of the control's text, so the regeneration has to create
  // one.
  OpenDrawing(Drawing(Control("ok", "kPushButton", 4, "")));
  const Planora::HostHandle control = Named("ok");
  Regenerate(control);

  // Parameter 0 holds the created UUID. It must be a string that begins with a brace and equals
  // the object's new name.
  const standin::FieldData stored = Parameter(control, 0);
  const std::string* uuid = std::get_if<std::string>(&stored);
  ASSERT_NE(uuid, nullptr);
  EXPECT_EQ(uuid->front(), '{');
  EXPECT_EQ(Object(control).name, *uuid);
  EXPECT_THAT(Object(control).members, Not(IsEmpty())) << "the preview";
  EXPECT_THAT(Placeholders(control), IsEmpty());
  EXPECT_EQ(host_.Properties().booleanVariables.at({control, 800}), 1);
  // A depth of 0 shows that every update the regeneration switched off was switched on again.
  EXPECT_EQ(host_.Drawing().UpdatesOffDepth(), 0);

  // The saved drawing is compared whole, so the second regeneration must change nothing: not the
  // UUID, the name, the preview or any parameter.
  const std::string once = SavedDrawing();
  Regenerate(control);
  EXPECT_EQ(SavedDrawing(), once);
}

TEST_F(ControlRegenerationTest, ALinkToTheNamedNeighbourIsMadeAndItsEndPointsWrittenTwice) {
  std::string left = Control("left", "kPushButton", 4, "{left}");
  // The neighbour's UUID is inserted as a text field just before the end of the left control's
  // record, naming "{right}" as the control to link to.
  left.insert(left.find("    end"), "      text \"__RightUUID\" \"{right}\"\n");
  std::string right = Control("right", "kPushButton", 5, "{right}");
  // The matrix places the right control away from the origin, so the end point written at the
  // neighbour cannot be 0.
  right.insert(right.find("    record"), "    matrix 1 0 0 0 1 0 0 0 1 200 200 0\n");
  OpenDrawing(Drawing(left + right));
  const Planora::HostHandle control = Named("left");
  Regenerate(control);

  int links = 0;
  // Links are counted as records of format "Formwright Link" attached to objects on the active
  // layer, so exactly one must exist after one regeneration.
  for (Planora::HostHandle member : Object(host_.Drawing().Content().ActiveLayer()).members)
    for (Planora::HostHandle item : Object(member).aux)
      if (Object(item).type == standin::ObjectType::kRecord && Object(Object(item).format).name == "Formwright Link")
        ++links;
  EXPECT_EQ(links, 1);
  // 39 to 42 repeat 31 to 34, so the next regeneration sees no dragged end point.
  for (int32_t index = 31; index <= 34; ++index) EXPECT_EQ(Real(control, index + 8), Real(control, index)) << index;
  EXPECT_NE(Real(control, 31), 0.0) << "the right end lies at the neighbour";
}

TEST_F(ControlRegenerationTest, AControlOfNoKnownTypeShowsThePlaceholderOnly) {
  OpenDrawing(Drawing(Control("odd", "kNoSuchType", 4, "{odd}")));
  const Planora::HostHandle control = Named("odd");
  Regenerate(control);
  // Exactly one member shows that the placeholder replaces the preview instead of sitting beside
  // one.
  ASSERT_EQ(Object(control).members.size(), 1u);
  ExpectPlaceholder(Object(Object(control).members.front()));
  EXPECT_EQ(Object(control).name, "odd") << "without a behaviour it keeps its name";
  EXPECT_EQ(host_.Drawing().UpdatesOffDepth(), 0);
}

TEST_F(ControlRegenerationTest, APreviewPlanoraCannotMakeEndsInThePlaceholder) {
  OpenDrawing(Drawing(Control("radio", "kRadioButton", 4, "{radio}")));
  // Without the arc service Planora cannot make the radio button's ring, so the preview fails.
  host_.RemoveService(Svc::CreateArc::kNumber);
  const Planora::HostHandle control = Named("radio");
  Regenerate(control);
  const auto placeholders = Placeholders(control);
  ASSERT_EQ(placeholders.size(), 1u);
  ExpectPlaceholder(*placeholders.front());
  EXPECT_THAT(host_.Alerts().Shown(), IsEmpty()) << "the placeholder says it; no alert";
  EXPECT_EQ(host_.Drawing().UpdatesOffDepth(), 0);
}

TEST_F(ControlRegenerationTest, APreviewThatFailsPartWayLeavesNothingButThePlaceholder) {
  // A radio button's label is drawn before its ring, which Planora then cannot make.
  OpenDrawing(Drawing(Control("radio", "kRadioButton", 4, "{radio}")));
  host_.RemoveService(Svc::CreateArc::kNumber);
  const Planora::HostHandle control = Named("radio");
  Regenerate(control);
  // A single member shows that whatever the preview drew before it failed has been removed, not
  // merely covered.
  ASSERT_EQ(Object(control).members.size(), 1u) << "no label or ID text left under the placeholder";
  ExpectPlaceholder(Object(Object(control).members.front()));
  EXPECT_EQ(host_.Drawing().UpdatesOffDepth(), 0);
}

TEST_F(ControlRegenerationTest, ANewControlObjectIsRegeneratedByTheModuleAsItIsCreated) {
  OpenDrawing(Drawing(""));
  // Creation goes through the host's parametric service, which must call the loaded module once,
  // with action 3, while making the object.
  const auto create = reinterpret_cast<Svc::CreateParametric::Fn>(host_.LookupService(Svc::CreateParametric::kNumber));
  const unsigned char kind[] =
      "\x11"
      "FormwrightControl";
  const Planora::HostPoint2D location{0, 0};
  const Planora::HostHandle made = create(kind, &location, 0.0, 1);
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(host_.Modules().CallLog().size(), 1u);
  EXPECT_EQ(host_.Modules().CallLog().front().action, 3);
  EXPECT_THAT(Object(made).members, Not(IsEmpty()));
  EXPECT_EQ(Module().userData, 0);
}

TEST_F(ControlRegenerationTest, ObjectsOfKindsNoModuleServesAreLeftAsTheyAre) {
  // This parametric object carries a Formwright Link record and one line inside it. No loaded
  // module serves it, so regeneration must neither call a module nor change its members.
  OpenDrawing(
      Drawing("  parametric \"link\"\n    points 0 0 10 0\n    record \"Formwright Link\"\n    end\n"
              "    line \"inside\"\n      points 0 0 5 5\n    end\n  end\n"));
  const Planora::HostHandle link = Named("link");
  ASSERT_NE(link, nullptr);
  const std::size_t members = Object(link).members.size();
  Regenerate(link);
  EXPECT_EQ(Object(link).members.size(), members);
  EXPECT_TRUE(host_.Modules().CallLog().empty());
}

}  // namespace
