// The regeneration that ends an import: rounds over the controls while a round still
// changes them, at most a few. Controls that never settle stop the rounds, and the user
// is told the layout did not settle; controls that settle are regenerated until they do,
// and nothing is said.

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "Source/LibraryTexts.h"
#include "Source/XMLSerializator/ImportRegeneration.h"
#include "Source/tests/XMLLayoutFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ImportRegenerationTest : public XMLLayoutTest {
 protected:
  // Two controls; each regeneration of one writes a label counting its regenerations,
  // up to limit: a control whose count is below the limit changed in its round. The
  // regenerations themselves are counted apart, without a limit.
  void RegenerateTwoControls(int limit) {
    OpenActiveLayer(
        "  parametric \"a\"\n    record \"FormwrightControl\"\n      text \"type\" \"kPushButton\"\n    end\n  end\n"
        "  parametric \"b\"\n    record \"FormwrightControl\"\n      text \"type\" \"kPushButton\"\n    end\n  end\n");
    const standin::DrawingContent& content = host_.Drawing().Content();
    const std::vector<Planora::HostHandle> controls = content.Find(content.ActiveLayer())->members;
    ASSERT_EQ(controls.size(), 2u);
    host_.Drawing().SetRegenerator([this, limit](Planora::HostHandle object) {
      const int count = std::min(++regenerations_[object], limit);
      PNFC::PNObjects::PNParametricObj(object).SetParameterString(Formwright::kParamLabel,
                                                                  TXString(std::to_string(count).c_str()));
    });
    AsModuleCall([&] { Serializator::RegenerateImportedObjects(controls, controls); });
  }

  std::vector<int> Regenerations() {
    std::vector<int> counts;
    for (const auto& [object, count] : regenerations_) counts.push_back(count);
    return counts;
  }

  std::map<Planora::HostHandle, int> regenerations_;
};

TEST_F(ImportRegenerationTest, ControlsThatNeverSettleAreToldOfAfterTheLastRound) {
  RegenerateTwoControls(1000);
  // The first round and three more.
  EXPECT_THAT(Regenerations(), ElementsAre(4, 4));
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(AlertSeen{standin::AlertKind::kInformation, Formwright::LibraryTexts::kImportUnsettled,
                                    Formwright::LibraryTexts::kImportUnsettledAdvice}));
}

TEST_F(ImportRegenerationTest, ControlsThatSettleInTheLastRoundAreNotToldOf) {
  // The fourth round changes nothing: the layout settled with the rounds there are.
  RegenerateTwoControls(3);
  EXPECT_THAT(Regenerations(), ElementsAre(4, 4));
  EXPECT_THAT(Alerts(), IsEmpty());
}

}  // namespace
