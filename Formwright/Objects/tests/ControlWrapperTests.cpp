// What every control wrapper does, with or without a behaviour for its type: the
// bounds it was drawn in, and the parameters a save hides.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Math/PNRectangle2D.h"

namespace objects_test {
namespace {

using namespace Formwright;

class ControlWrapperTest : public LayerOfControlsTest {
 protected:
  // The parameters (from 0) that Planora was told to hide.
  std::vector<int32_t> HiddenParameters(Planora::HostHandle control) {
    std::vector<int32_t> hidden;
    for (const auto& [index, states] : host_.Drawing().Content().Find(control)->parameterStates)
      if (states.visible == false) hidden.push_back(index - 1);
    return hidden;
  }
};

TEST_F(ControlWrapperTest, BoundsRunFromTheLocationAcrossAndDown) {
  // The fields are name A, ID 4, UUID {A}, location (10.7, 20.2) and a drawn size of 40 by 16.
  const Planora::HostHandle control = PlaceControl({"A", 4, "{A}", 10.7, 20.2, 40, 16});
  CFWControl object(control);
  PNFC::Math::PNRectangle2D bounds(PNFC::Math::PNPoint2D(-1, -1), 1, 1);
  object.GetBounds(bounds);
  // The starting rectangle has its corner at (-1, -1) and sizes of 1, so a right edge of 0 shows
  // that GetBounds left it as it was.
  EXPECT_EQ(bounds.bottomRight.x, 0.0) << "untouched before the settings are loaded";

  object.Load();
  object.GetBounds(bounds);
  // The fractional location is cut to whole units: 10.7 gives 10 and 20.2 gives 20.
  EXPECT_EQ(bounds.topLeft.x, 10.0);
  EXPECT_EQ(bounds.topLeft.y, 20.0);
  // The right edge is 10 + 40 = 50, and the height runs downward, so the bottom is 20 - 16 = 4.
  EXPECT_EQ(bounds.bottomRight.x, 50.0);
  EXPECT_EQ(bounds.bottomRight.y, 4.0);
}

TEST_F(ControlWrapperTest, ASaveHidesTheLinkEndsAndGroupSizeWhateverTheType) {
  const Planora::HostHandle known = PlaceControl({"A", 4, "{A}"});
  const Planora::HostHandle unknown = PlaceControl({"B", 5, "{B}", 0, 0, 40, 20, "kNoSuchType"});

  CFWControl withBehaviour(known);
  withBehaviour.Load();
  EXPECT_TRUE(withBehaviour.Save());
  CFWControl withoutBehaviour(unknown);
  withoutBehaviour.Load();
  // The save reports nothing stored for this type, yet the check below expects it to hide the same
  // six parameters.
  EXPECT_FALSE(withoutBehaviour.Save()) << "no layout settings to store";

  EXPECT_THAT(HiddenParameters(unknown), ::testing::ElementsAre(31, 32, 33, 34, 35, 36));
  // The control with a known type hides those six and also more of its own.
  EXPECT_THAT(HiddenParameters(known), ::testing::IsSupersetOf({31, 32, 33, 34, 35, 36}));
  EXPECT_GT(HiddenParameters(known).size(), 6u) << "the class hides its own first";
}

}  // namespace
}  // namespace objects_test
