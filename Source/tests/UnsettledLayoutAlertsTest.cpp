// A routine whose regenerations never settle the layout tells the user so, in its own
// words, once its run has ended. Here every regeneration moves every other control of
// the layer (RestlessRegenerator.h), so that no round finds the layer settled.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Formwright/Objects/UnsettledLayoutTexts.h"
#include "Source/LibraryTexts.h"
#include "Source/tests/XMLLayoutFixture.h"
#include "planora/standin/tests/RestlessRegenerator.h"

namespace {

using ::testing::Contains;

class UnsettledLayoutAlertsTest : public XMLLayoutTest {
 protected:
  void SetUp() override {
    XMLLayoutTest::SetUp();
    // "First" names "Second" as its right neighbour, so arranging places both.
    const auto control = [](const char* name, int ID, const char* UUID, const char* right) {
      return std::string("  parametric \"") + name +
             "\"\n    record \"FormwrightControl\"\n      text \"type\" \"kPushButton\"\n      text \"__UUID\" \"" +
             UUID + "\"\n      integer \"ctrlID\" " + std::to_string(ID) + "\n      text \"ctrlName\" \"" + name +
             "\"\n      text \"__RightUUID\" \"" + right + "\"\n    end\n  end\n";
    };
    OpenActiveLayer(control("First", 4, "{1}", "{2}") + control("Second", 5, "{2}", ""));
    InstallRestlessRegenerator(host_.Drawing(), "FormwrightControl");
  }
};

TEST_F(UnsettledLayoutAlertsTest, EachRoutineSaysInItsOwnWordsThatTheLayoutDidNotSettle) {
  const struct {
    int32_t routine;
    const char* text;
  } routines[] = {{kResetElements, Formwright::LibraryTexts::kResetUnsettled},
                  {kAutomaticArrange, Formwright::LibraryTexts::kArrangeUnsettled},
                  {kAutomaticRenumber, Formwright::LibraryTexts::kRenumberUnsettled}};
  for (const auto& routine : routines) {
    SCOPED_TRACE(routine.text);
    host_.Alerts().Clear();
    RunRoutine(routine.routine);
    EXPECT_THAT(Seen(Alerts()), Contains(AlertSeen{standin::AlertKind::kInformation, routine.text,
                                                   Formwright::UnsettledLayoutTexts::kAdvice}));
  }
}

}  // namespace
