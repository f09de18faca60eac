// What FormwrightControl answers to each of Planora's events, and the user-data word it
// leaves behind; the kind's property display (event 5) and the settings buttons (35).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PNFC/Strings/TXString.h"
#include "modules/control/tests/ControlModuleFixture.h"
#include "planora/contract/Services.h"
#include "planora/standin/tests/RestlessRegenerator.h"

namespace {

namespace Svc = Planora::Services;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Each test starts from a drawing with one push button named "ok", with ID 4 and UUID "{ok}";
// control_ is its handle.
class ControlEventAnswersTest : public ControlModuleTest {
 protected:
  void SetUp() override {
    ControlModuleTest::SetUp();
    OpenDrawing(Drawing(Control("ok", "kPushButton", 4, "{ok}")));
    control_ = Named("ok");
  }

  Planora::HostHandle control_ = nullptr;
};

struct EventRow {
  int32_t event;
  bool nullArgument;
  int32_t answer;
};

// Each row gives the event, whether it is sent a null argument instead of the record, and the
// expected answer. Of these events, only event 4 answers anything but 0.
TEST_F(ControlEventAnswersTest, EachEventAnswersAndLeavesTheUserDataWordAt0) {
  // Records are three words; 41 and 45 find a non-zero word where they look.
  const EventRow rows[] = {
      {1, false, 0},  {2, false, 0},  {4, false, -3}, {7, false, 0},  {0, false, 0},  {6, false, 0},  {42, false, 0},
      {52, false, 0}, {36, false, 0}, {40, false, 0}, {50, false, 0}, {41, true, 0},  {41, false, 0}, {44, true, 0},
      {44, false, 0}, {45, false, 0}, {46, true, 0},  {48, true, 0},  {51, false, 0}, {3, false, 0},  {35, false, 0},
  };
  for (const EventRow& row : rows) {
    SCOPED_TRACE(row.event);
    int32_t record[3] = {1, 2, 3};
    // The word is set to 12345 before each event, so that a 0 afterwards shows the module wrote
    // it.
    Module().userData = 12345;
    EXPECT_EQ(Send(row.event, control_, row.nullArgument ? 0 : reinterpret_cast<intptr_t>(record)), row.answer);
    EXPECT_EQ(Module().userData, 0);
  }
}

// Event 43 is given a TXString by address and must empty it; event 49 is given a three-word
// record, and only its last word must become 0.
TEST_F(ControlEventAnswersTest, Event43EmptiesTheTextAndEvent49WritesAZeroAnswer) {
  TXString text("old");
  EXPECT_EQ(Send(43, control_, reinterpret_cast<intptr_t>(&text)), 0);
  EXPECT_EQ(text.GetLength(), 0);

  int32_t record[3] = {5, 6, 7};
  EXPECT_EQ(Send(49, control_, reinterpret_cast<intptr_t>(record)), 0);
  EXPECT_THAT(record, ElementsAre(5, 6, 0));
}

// Event 5 has no object, and its argument is the object ID, 31 here. Properties are recorded by
// (ID, property) and texts by (ID, property, button).
TEST_F(ControlEventAnswersTest, PropertySetUpSwitchesThePropertiesOnAndNamesTheTwoButtons) {
  constexpr int32_t kId = 31;
  EXPECT_EQ(Send(5, nullptr, kId), 0);
  const standin::KindProperties& set = host_.Properties();
  EXPECT_THAT(set.properties, ElementsAre(Pair(Pair(kId, 1), 1), Pair(Pair(kId, 3), 1)));
  EXPECT_THAT(set.selector872, ElementsAre(Pair(Pair(kId, 8), 1)));
  EXPECT_EQ(host_.Recorder().CallsOf(Svc::Selector896::kNumber).size(), 1u);
  EXPECT_EQ(set.propertyTexts.at({kId, 12, 1}), "Common Settings...");
  EXPECT_EQ(set.propertyTexts.at({kId, 12, 2}), "Control Settings...");
}

// Without SetObjectProperty the answer is -2, but the set-up goes on and names both buttons. When
// Selector872 is also removed, it stops before 896, so the recorder still holds only the one 896
// call from the first send.
TEST_F(ControlEventAnswersTest, PropertySetUpWithoutItsServices) {
  host_.RemoveService(Svc::SetObjectProperty::kNumber);
  EXPECT_EQ(Send(5, nullptr, 31), -2);
  EXPECT_EQ(host_.Properties().propertyTexts.size(), 2u) << "the buttons are named all the same";

  host_.Properties() = {};
  host_.RemoveService(Svc::Selector872::kNumber);
  EXPECT_EQ(Send(5, nullptr, 31), -2);
  EXPECT_THAT(host_.Properties().propertyTexts, IsEmpty()) << "without 872 the set-up stops";
  EXPECT_THAT(host_.Recorder().CallsOf(Svc::Selector896::kNumber), ::testing::SizeIs(1));
}

TEST_F(ControlEventAnswersTest, AButtonSavesAndRegeneratesTheControlWhateverItsNumber) {
  // Button 9 is neither settings button, yet the control is still saved and regenerated. Each pass
  // opens a fresh control with no UUID, so that the load must make one.
  for (const intptr_t button : {1, 2, 9}) {
    SCOPED_TRACE(button);
    OpenDrawing(Drawing(Control("fresh", "kPushButton", 4, "")));
    const Planora::HostHandle fresh = Named("fresh");
    host_.Recorder().Clear();
    EXPECT_EQ(Send(35, fresh, button), 0);
    EXPECT_EQ(host_.Recorder().CallsOf(Svc::ResetObject::kNumber).size(), 1u);
    // The load gave the control a UUID; the save stored it and the regeneration named the object after it.
    const standin::FieldData stored = Parameter(fresh, 0);
    const auto* uuid = std::get_if<std::string>(&stored);
    ASSERT_NE(uuid, nullptr);
    EXPECT_FALSE(uuid->empty());
    EXPECT_EQ(Object(fresh).name, *uuid);
    EXPECT_THAT(Object(fresh).members, ::testing::Not(IsEmpty()));
  }
}

// OK in a control's settings, on a layout whose regenerations never settle: once its
// run has ended, the module says so.
TEST_F(ControlEventAnswersTest, AButtonOnALayoutThatDoesNotSettleIsToldOf) {
  // With two controls and the restless regenerator installed for the module, the run never
  // settles, and exactly one alert must be shown.
  OpenDrawing(Drawing(Control("ok", "kPushButton", 4, "{ok}") + Control("other", "kPushButton", 5, "{other}")));
  InstallRestlessRegenerator(host_.Drawing(), kModule);
  EXPECT_EQ(Send(35, Named("ok"), 1), 0);
  ASSERT_EQ(host_.Alerts().Shown().size(), 1u);
  EXPECT_EQ(host_.Alerts().Shown()[0].text, "The settings were stored, but the layout's controls did not settle.");
  EXPECT_EQ(host_.Alerts().Shown()[0].advice,
            "Some controls' IDs, places or links were still changing when the regeneration stopped. Check the layout; "
            "resetting its controls may settle it.");
}

}  // namespace
