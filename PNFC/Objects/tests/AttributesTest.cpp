// Fill and pen of objects and of the document's defaults, and colours with their
// Planora colour indices.

#include "PNFC/Objects/CRGBColor.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNObjectAttr.h"
#include "PNFC/Objects/tests/ObjectsFixture.h"
#include "planora/standin/Palette.h"

namespace objects_test {
namespace {

using namespace PNFC::PNObjects;
using PNFC::Tools::CRGBColor;
namespace Type = standin::ObjectType;

// Colour indices these tests compare against; ColourIndicesRoundTripThroughTheirColours checks
// them against the palette.
constexpr int16_t kBlack = 0;
constexpr int16_t kWhite = 215;
constexpr int16_t kRed = 180;

// Copies the four colour entries into an array, so a whole set can be compared in one EXPECT_EQ.
std::array<uint16_t, 4> ColorsOf(const standin::DrawingObject& object) {
  return {object.attributes.colors[0], object.attributes.colors[1], object.attributes.colors[2],
          object.attributes.colors[3]};
}

// Overwrites all four colour entries of the object.
void SetColors(standin::DrawingObject& object, std::array<uint16_t, 4> colors) {
  std::copy(colors.begin(), colors.end(), object.attributes.colors);
}

// Each byte level becomes a 16-bit component by level * 257: 1 gives 257, 200 gives 51400 and 255
// gives 65535.
TEST(ColorTest, ByteLevelsBecomeSixteenBitComponents) {
  struct Case {
    uint8_t level;
    uint16_t component;
  };
  for (const Case c : {Case{0, 0}, Case{1, 257}, Case{200, 51400}, Case{255, 65535}}) {
    SCOPED_TRACE(int{c.level});
    const CRGBColor color(c.level, c.level, c.level);
    EXPECT_EQ(color.red, c.component);
    EXPECT_EQ(color.green, c.component);
    EXPECT_EQ(color.blue, c.component);
  }
  // Distinct levels show that each channel is scaled on its own: 1, 2 and 3 become 257, 514 and
  // 771.
  const CRGBColor mixed(1, 2, 3);
  EXPECT_EQ(mixed.red, 257);
  EXPECT_EQ(mixed.green, 514);
  EXPECT_EQ(mixed.blue, 771);
}

// An index becomes its palette colour, and that colour maps back to the same index, with or
// without the exchange flag.
TEST_F(ObjectsTest, ColourIndicesRoundTripThroughTheirColours) {
  for (const int16_t index : {int16_t{0}, int16_t{5}, kRed, kWhite, int16_t{216}, int16_t{255}}) {
    SCOPED_TRACE(index);
    const CRGBColor color(index);
    const Planora::HostRGBColor expected = *standin::PaletteColor(index);
    EXPECT_EQ(color.red, expected.red);
    EXPECT_EQ(color.green, expected.green);
    EXPECT_EQ(color.blue, expected.blue);
    EXPECT_EQ(color.GetColorIndex(false), index);
    EXPECT_EQ(color.GetColorIndex(true), index) << "the preference is off: nothing is exchanged";
  }
  // A grey outside the listed indices still maps to an index, here 255.
  EXPECT_EQ(CRGBColor(200, 200, 200).GetColorIndex(false), 255);
}

// Black and white swap only when both the preference and the exchange argument are on, and red
// never swaps.
TEST_F(ObjectsTest, BlackAndWhiteAreExchangedOnlyWhenAskedAndThePreferenceSaysSo) {
  struct Case {
    bool preference;
    bool exchange;
    CRGBColor color;
    int16_t index;
  };
  const CRGBColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0);
  const Case cases[] = {
      {true, true, black, kWhite},  {true, true, white, kBlack},   {true, true, red, kRed},
      {true, false, black, kBlack}, {true, false, white, kWhite},  {false, true, black, kBlack},
      {false, true, white, kWhite}, {false, false, black, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "preference " << c.preference << ", exchange " << c.exchange << ", index "
                                    << c.index);
    // The preference is written before each case, and the ASSERT stops the run if the setting is
    // refused.
    ASSERT_TRUE(host_.Settings().SetPreferenceValue<uint8_t>(16, c.preference ? 1 : 0));
    EXPECT_EQ(c.color.GetColorIndex(c.exchange), c.index);
  }
}

// Fill and pen patterns reach the group and every member, nested groups included, while the fill
// colour changes only the group's own entry 1.
TEST_F(ObjectsTest, PatternsReachEveryMemberOfAGroupButColoursOnlyTheGroup) {
  const HostHandle group = NewObject(Type::kGroup, ActiveLayer());
  const HostHandle first = NewRectangle(group, 1, 0, 0, 1);
  const HostHandle second = NewRectangle(group, 2, 0, 0, 2);
  const HostHandle nested = NewObject(Type::kGroup, group);
  const HostHandle nestedLine = NewObject(Type::kLine, nested);
  const HostHandle nestedPolygon = NewObject(Type::kPolygon, nested);
  const HostHandle outside = NewRectangle(ActiveLayer(), 1, 0, 0, 1);
  const std::vector<HostHandle> inside = {group, first, second, nested, nestedLine, nestedPolygon};
  // Every object starts with the same colours, so any change shows up against {1, 2, 3, 4}.
  for (const HostHandle object : inside) SetColors(Object(object), {1, 2, 3, 4});
  SetColors(Object(outside), {1, 2, 3, 4});

  PNObjectAttr attributes(group);
  attributes.SetFillSolid();
  attributes.SetPenSolid();
  attributes.SetFillColor(CRGBColor(255, 0, 0));

  for (const HostHandle object : inside) {
    // Solid fill writes pattern 1 and solid pen writes pattern 2.
    EXPECT_EQ(Object(object).attributes.fillPattern, 1);
    EXPECT_EQ(Object(object).attributes.penPattern, 2);
  }
  EXPECT_EQ(ColorsOf(Object(group)), (std::array<uint16_t, 4>{1, kRed, 3, 4}));
  for (const HostHandle object : {first, second, nested, nestedLine, nestedPolygon})
    EXPECT_EQ(ColorsOf(Object(object)), (std::array<uint16_t, 4>{1, 2, 3, 4}));
  // The rectangle outside the group keeps its colours and its zero patterns.
  EXPECT_EQ(Object(outside).attributes, (standin::Attributes{{1, 2, 3, 4}, 0, 0}));

  // Clearing the fill also walks the whole group.
  attributes.SetFillNone();
  for (const HostHandle object : inside) EXPECT_EQ(Object(object).attributes.fillPattern, 0);
}

// The pen colour writes entry 2 and the fill colour writes entry 1, while entries 0 and 3, 65535
// included, keep what Planora reported.
TEST_F(ObjectsTest, AColourChangesItsOwnEntryAndLeavesTheOthersAsPlanoraReportedThem) {
  PNObject shape(NewRectangle(ActiveLayer(), 1, 0, 0, 1));
  SetColors(Object(shape.GetHandle()), {11, 22, 33, 65535});
  shape.GetObjectAttr().SetPenColor(CRGBColor(255, 0, 0));
  EXPECT_EQ(ColorsOf(Object(shape.GetHandle())), (std::array<uint16_t, 4>{11, 22, kRed, 65535}));
  shape.GetObjectAttr().SetFillColor(CRGBColor(0, 0, 0));
  EXPECT_EQ(ColorsOf(Object(shape.GetHandle())), (std::array<uint16_t, 4>{11, kBlack, kRed, 65535}));
}

// A PNObjectAttr built without a handle edits the document defaults and no object. From {7, 8, 9,
// 10} with patterns 1 and 2, fill none gives fill pattern 0, solid pen keeps 2, and the colour
// entries 1 and 2 take white and red.
TEST_F(ObjectsTest, AttributesWithoutAnObjectAreTheDocumentDefaultsAndReachNoObject) {
  const HostHandle group = NewObject(Type::kGroup, ActiveLayer());
  const HostHandle member = NewObject(Type::kLine, group);
  const standin::Attributes groupBefore = Object(group).attributes;
  const standin::Attributes memberBefore = Object(member).attributes;
  Content().Defaults() = standin::Attributes{{7, 8, 9, 10}, 1, 2};

  PNObjectAttr defaults;
  defaults.SetFillNone();
  defaults.SetPenSolid();
  defaults.SetPenColor(CRGBColor(255, 0, 0));
  defaults.SetFillColor(CRGBColor(255, 255, 255));

  EXPECT_EQ(Content().Defaults(), (standin::Attributes{{7, kWhite, kRed, 10}, 0, 2}));
  EXPECT_EQ(Object(group).attributes, groupBefore);
  EXPECT_EQ(Object(member).attributes, memberBefore);
}

// The attribute object is fetched again after the rotation, so it carries the polygon's handle and
// not the replaced rectangle's.
TEST_F(ObjectsTest, AnObjectsAttributesFollowItsCurrentHandle) {
  const HostHandle rectangle = NewRectangle(ActiveLayer(), 2, 0, 0, 2);
  PNObject shape(rectangle);
  EXPECT_EQ(shape.GetObjectAttr().GetHandle(), rectangle);
  // Turned by 45 degrees, the rectangle is replaced by a polygon: the attributes go to the polygon.
  shape.RotateObject(PNFC::Math::PNPoint2D(1, 1), 45);
  ASSERT_NE(shape.GetHandle(), rectangle);
  shape.GetObjectAttr().SetFillNone();
  EXPECT_EQ(shape.GetObjectAttr().GetHandle(), shape.GetHandle());
  EXPECT_EQ(Object(shape.GetHandle()).attributes.fillPattern, 0);
}

}  // namespace
}  // namespace objects_test
