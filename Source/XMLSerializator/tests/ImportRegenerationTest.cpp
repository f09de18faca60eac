// The regeneration that ends an import settles the layer: controls whose regeneration
// changes another are regenerated again, a few rounds at the most. Controls that never
// settle stop the rounds, and the user is told the layout did not settle; controls that
// settle within the rounds are not told of.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/UnsettledLayoutTexts.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "Source/LibraryTexts.h"
#include "Source/XMLSerializator/ImportRegeneration.h"
#include "Source/tests/XMLLayoutFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ImportRegenerationTest : public XMLLayoutTest {
 protected:
  // Two controls; each regeneration of one writes a label into the other, as long as
  // fewer than writes labels were written: the other is then stale. The regenerations
  // are counted.
  void RegenerateTwoControls(int writes) {
    OpenActiveLayer(
        "  parametric \"a\"\n    record \"FormwrightControl\"\n      text \"type\" \"kPushButton\"\n    end\n  end\n"
        "  parametric \"b\"\n    record \"FormwrightControl\"\n      text \"type\" \"kPushButton\"\n    end\n  end\n");
    const standin::DrawingContent& content = host_.Drawing().Content();
    controls_ = content.Find(content.ActiveLayer())->members;
    ASSERT_EQ(controls_.size(), 2u);
    const std::vector<Planora::HostHandle>& controls = controls_;
    int written = 0;
    host_.Drawing().SetRegenerator([this, &controls, &written, writes](Planora::HostHandle object) {
      ++regenerations_[object];
      if (written == writes) return;
      const Planora::HostHandle other = object == controls[0] ? controls[1] : controls[0];
      PNFC::PNObjects::PNParametricObj(other).SetParameterString(Formwright::kParamLabel,
                                                                 TXString(std::to_string(++written).c_str()));
    });
    AsModuleCall([&] { Serializator::RegenerateImportedObjects(content.ActiveLayer(), controls); });
  }

  // In the layer's order.
  std::vector<int> Regenerations() {
    std::vector<int> counts;
    for (const Planora::HostHandle control : controls_) counts.push_back(regenerations_[control]);
    return counts;
  }

  std::vector<Planora::HostHandle> controls_;
  std::map<Planora::HostHandle, int> regenerations_;
};

// a writes b, b writes a; then a, b and a again in the three rounds, each stale from
// the write before.
TEST_F(ImportRegenerationTest, ControlsThatNeverSettleAreToldOfAfterTheLastRound) {
  RegenerateTwoControls(1000);
  EXPECT_THAT(Regenerations(), ElementsAre(3, 2));
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(AlertSeen{standin::AlertKind::kInformation, Formwright::LibraryTexts::kImportUnsettled,
                                    Formwright::UnsettledLayoutTexts::kAdvice}));
}

TEST_F(ImportRegenerationTest, ControlsThatSettleInTheLastRoundAreNotToldOf) {
  // The last round's regeneration writes nothing: the layout settled with the rounds there are.
  RegenerateTwoControls(4);
  EXPECT_THAT(Regenerations(), ElementsAre(3, 2));
  EXPECT_THAT(Alerts(), IsEmpty());
}

}  // namespace
