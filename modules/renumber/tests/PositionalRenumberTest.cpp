// The positional renumbering, which no tool message reaches, run in the test process on
// the fixture's layout: the controls are numbered from the next ID by where they lie
// (First and Second side by side, Third below), unless fewer IDs are left from there up
// to 32767 than there are controls: then no control changes and the user is told.

#include <optional>
#include <vector>

#include "PNFC/PluginSupport/HostCallFrame.h"
#include "modules/renumber/tests/RenumberToolFixture.h"

namespace {

struct PositionCase {
  const char* title;
  int32_t nextId;
  // First's, Second's and Third's IDs afterwards; nothing when the renumbering is refused.
  std::optional<std::vector<int32_t>> ids;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.title; }

class PositionalRenumberTest : public RenumberToolTest, public ::testing::WithParamInterface<PositionCase> {
 protected:
  // As the tool's entry point runs it, in a call of the host's.
  void RenumberByPosition(int32_t nextId) {
    const PNFC::PluginSupport::HostCallFrame frame(host_.Callback());
    data_.nextId = nextId;
    CFWRenumbererToolApp app;
    app.SetUserData(reinterpret_cast<intptr_t>(&data_));
    app.RenumberByPosition();
  }

  RenumberToolData data_;
};

TEST_P(PositionalRenumberTest, NumbersTheLayerByPositionWithinTheLastId) {
  RenumberByPosition(GetParam().nextId);
  const std::vector<int32_t> ids = {ControlId("First"), ControlId("Second"), ControlId("Third")};
  if (GetParam().ids) {
    EXPECT_EQ(ids, *GetParam().ids);
    EXPECT_TRUE(host_.Alerts().Shown().empty());
  } else {
    EXPECT_EQ(ids, (std::vector<int32_t>{10, 11, 12})) << "as the layout holds them";
    for (const char* name : {"First", "Second", "Third"}) EXPECT_EQ(ResetsOf(Named(name)), 0u) << name;
    ASSERT_EQ(host_.Alerts().Shown().size(), 1u);
    EXPECT_EQ(host_.Alerts().Shown()[0].kind, standin::AlertKind::kInformation);
  }
  EXPECT_EQ(data_.nextId, GetParam().nextId) << "the renumbering keeps the next ID";
}

INSTANTIATE_TEST_SUITE_P(
    NextIds, PositionalRenumberTest,
    ::testing::Values(PositionCase{"FromTheFirst", 4, std::vector<int32_t>{4, 5, 6}},
                      PositionCase{"EndingAtTheLast", 32765, std::vector<int32_t>{32765, 32766, 32767}},
                      PositionCase{"OneIdShort", 32766, std::nullopt}, PositionCase{"FromTheLast", 32767, std::nullopt},
                      PositionCase{"BeyondTheLast", 32768, std::nullopt},
                      PositionCase{"PastSixteenBits", 70000, std::nullopt}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return info.param.title; });

}  // namespace
