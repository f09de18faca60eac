// Colours and patterns through IHostServices, the document defaults that new objects
// take, and the palette behind the colour services.

#include "planora/standin/Palette.h"
#include "planora/standin/tests/DrawingFixture.h"

namespace drawing_test {
namespace {

using ::testing::ElementsAre;

using AttributesTest = DrawingTest;

// Packs two 16-bit colour indices into one 32-bit argument, the first in the low half: Pair(1, 2)
// is 0x00020001. The services unpack it low index first, as the next tests show.
uint32_t Pair(uint16_t low, uint16_t high) { return uint32_t{low} | (uint32_t{high} << 16); }

// Every slot is preset to 0xEEEE before the call, so a call that writes nothing shows as four
// 0xEEEE. A call that writes shows the indices it wrote.
std::vector<uint16_t> ColorsOf(HostHandle object) {
  std::vector<uint16_t> colors(4, 0xEEEE);
  gHostServices->ops->getObjectColors(gHostServices, object, colors.data());
  return colors;
}

// The line made before the defaults change keeps the starting defaults; the control made after
// takes the new ones. Pair(1, 2) and Pair(3, 4) become the four indices 1, 2, 3, 4, with fill 0
// and pen -3.
TEST_F(AttributesTest, NewObjectsTakeTheDefaultsOfTheirTime) {
  const HostHandle before = NewLine(0, 0, 1, 1);
  Ops().setDefaultColors(gHostServices, Pair(1, 2), Pair(3, 4));
  Ops().setDefaultFillPattern(gHostServices, 0);
  Ops().setDefaultPenPattern(gHostServices, -3);
  const HostHandle after = NewControl();

  uint16_t defaults[4] = {0, 0, 0, 0};
  Ops().getDefaultColors(gHostServices, defaults);
  EXPECT_THAT(defaults, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(ColorsOf(after), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(Content().Find(after)->attributes.fillPattern, 0);
  EXPECT_EQ(Content().Find(after)->attributes.penPattern, -3);

  const standin::Attributes starting = standin::StartingDefaults();
  EXPECT_THAT(ColorsOf(before),
              ElementsAre(starting.colors[0], starting.colors[1], starting.colors[2], starting.colors[3]));
  EXPECT_EQ(Content().Find(before)->attributes.penPattern, starting.penPattern);
}

// Full 16-bit values cross unchanged, 0xFFFF included. Pair(0x0102, 0xA0B0) and Pair(0xFFFF, 7)
// read back as 0x0102, 0xA0B0, 0xFFFF, 7.
TEST_F(AttributesTest, ColourIndicesCrossAsTwoPairsLowIndexFirst) {
  const HostHandle line = NewLine(0, 0, 1, 1);
  Ops().setObjectColors(gHostServices, line, Pair(0x0102, 0xA0B0), Pair(0xFFFF, 7));
  EXPECT_THAT(ColorsOf(line), ElementsAre(0x0102, 0xA0B0, 0xFFFF, 7));
  // What is not drawn has no colours: the output stays as it was.
  EXPECT_THAT(ColorsOf(ByName("FormwrightControl")), ElementsAre(0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE));
  // A null handle is treated like an undrawn object: the four preset slots stay 0xEEEE.
  EXPECT_THAT(ColorsOf(nullptr), ElementsAre(0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE));
}

TEST_F(AttributesTest, PatternsApplyToTheObjectAloneNotToAGroupsMembers) {
  const HostHandle group = NewGroup(HostGetActiveLayer(gHostCallback));
  const HostHandle member = NewLine(0, 0, 1, 1);
  // Moving the line into the group makes it a member. The group's patterns must then stay on the
  // group alone.
  HostMoveObjectToLayer(gHostCallback, member, group);
  Ops().setObjectFillPattern(gHostServices, group, 0);
  Ops().setObjectPenPattern(gHostServices, group, -3);
  EXPECT_EQ(Content().Find(group)->attributes.fillPattern, 0);
  EXPECT_EQ(Content().Find(group)->attributes.penPattern, -3);
  EXPECT_EQ(Content().Find(member)->attributes.fillPattern, standin::StartingDefaults().fillPattern);
  EXPECT_EQ(Content().Find(member)->attributes.penPattern, standin::StartingDefaults().penPattern);
}

TEST_F(AttributesTest, ARefusedOperationChangesNothing) {
  const HostHandle line = NewLine(0, 0, 1, 1);
  // Each refused operation must leave the drawing untouched. After the refusal, setting the
  // colours leaves the first colour at the starting default.
  host_.Interfaces().RefuseOperation(standin::InterfaceKind::kServices, 212);
  Ops().setObjectColors(gHostServices, line, Pair(9, 9), Pair(9, 9));
  EXPECT_EQ(ColorsOf(line)[0], standin::StartingDefaults().colors[0]);
  // Once 1340 is refused as well, the line's type reads as 0 rather than its own type.
  host_.Interfaces().RefuseOperation(standin::InterfaceKind::kServices, 1340);
  EXPECT_EQ(TypeOf(line), 0);
}

// A colour in 16-bit components (65535 is full) and the palette index the nearest-colour lookup
// must give for it. The name both names the case and prints it.
struct PaletteCase {
  const char* name;
  Planora::HostRGBColor color;
  int16_t index;
};

// Prints the name alone, so a failing case reads as its name and not as raw bytes.
void PrintTo(const PaletteCase& c, std::ostream* out) { *out << c.name; }

class PaletteTest : public DrawingTest, public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(PaletteTest, AColourFindsItsNearestIndex) {
  int16_t index = -1;
  // Nearest match, not exact match: {65000, 300, 200} lands on 180 like pure red. Grey 642 lands
  // on black rather than on the darkest grey.
  HostRGBToColorIndex(gHostCallback, &GetParam().color, &index);
  EXPECT_EQ(index, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, PaletteTest,
    ::testing::Values(PaletteCase{"Black", {0, 0, 0}, standin::kPaletteBlack},
                      PaletteCase{"White", {65535, 65535, 65535}, standin::kPaletteWhite},
                      PaletteCase{"Red", {65535, 0, 0}, 180}, PaletteCase{"PreviewGrey", {51400, 51400, 51400}, 255},
                      PaletteCase{"NearlyRed", {65000, 300, 200}, 180},
                      PaletteCase{"CloserToBlackThanToTheDarkestGrey", {642, 642, 642}, standin::kPaletteBlack}),
    [](const auto& info) { return std::string(info.param.name); });

// Every index from 0 to kPaletteSize - 1 must read back as itself. So no two entries share a
// colour, or the nearest lookup would return the other one. The preset {1, 2, 3} and the -1 catch
// a call that writes nothing.
TEST_F(AttributesTest, EveryPaletteIndexReadsBackAsItself) {
  for (int32_t index = 0; index < standin::kPaletteSize; ++index) {
    Planora::HostRGBColor color{1, 2, 3};
    HostColorIndexToRGB(gHostCallback, index, &color);
    int16_t back = -1;
    HostRGBToColorIndex(gHostCallback, &color, &back);
    EXPECT_EQ(back, index);
  }
  Planora::HostRGBColor untouched{1, 2, 3};
  // kPaletteSize and -1 lie just outside the palette. The colour must keep its preset, checked on
  // red and blue.
  HostColorIndexToRGB(gHostCallback, standin::kPaletteSize, &untouched);
  HostColorIndexToRGB(gHostCallback, -1, &untouched);
  EXPECT_EQ(untouched.red, 1);
  EXPECT_EQ(untouched.blue, 3);
}

}  // namespace
}  // namespace drawing_test
