// The three alerts, shown through the stand-in host: what reaches Planora, how the
// question's buttons are numbered both ways, and what happens without the service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/PluginSupport/EntryGuard.h"
#include "PNFC/UI/Alerts.h"
#include "planora/contract/Services.h"
#include "planora/standin/Host.h"

namespace {

namespace Svc = Planora::Services;
using PNFC::PNUI::ShowCriticalAlert;
using PNFC::PNUI::ShowInformationAlert;
using PNFC::PNUI::ShowQuestionAlert;
using standin::AlertKind;
using standin::ShownAlert;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test installs the host's callback as the global one, and TearDown fails the test if the
// host's ledger noted any misuse. TearDown also clears gHostCallback, so no later test reaches a
// host that has been destroyed.
class AlertsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetHostCallback(host_.Callback()); }
  void TearDown() override {
    EXPECT_THAT(host_.LedgerProblems(), IsEmpty());
    gHostCallback = nullptr;
  }

  const std::vector<ShownAlert>& Shown() { return host_.Alerts().Shown(); }

  // Only the default button varies here; the advice is empty and the four button texts are fixed,
  // so the numbering tests compare one thing.
  int16_t AskWithDefault(int16_t defaultButton) {
    return ShowQuestionAlert("Replace?", "", defaultButton, "OK", "Cancel", "A", "B");
  }

  standin::Host host_;
};

TEST_F(AlertsTest, ACriticalAlertCarriesItsTextAndAdvice) {
  ShowCriticalAlert("The file cannot be written.", "Choose another folder.");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].kind, AlertKind::kCritical);
  EXPECT_EQ(Shown()[0].text, "The file cannot be written.");
  EXPECT_EQ(Shown()[0].advice, "Choose another folder.");
}

TEST_F(AlertsTest, AnInformationAlertPassesItsFlagAndThreeEmptyTexts) {
  ShowInformationAlert("Exported.", "", false);
  ShowInformationAlert("Imported.", "Nothing was lost.", true);
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0].kind, AlertKind::kInformation);
  EXPECT_EQ(Shown()[0].text, "Exported.");
  EXPECT_EQ(Shown()[0].flag, 0);
  EXPECT_THAT(Shown()[0].trailing, ElementsAre("", "", ""));
  EXPECT_EQ(Shown()[1].advice, "Nothing was lost.");
  EXPECT_EQ(Shown()[1].flag, 1);
}

TEST_F(AlertsTest, AQuestionShowsItsFourButtonsAndThreeEmptyTexts) {
  // The queued answer makes the host reply as if the user had clicked OK, and answeredByScript
  // shows that the queue was used.
  host_.Alerts().QueueAnswer(standin::kAlertOK);
  EXPECT_EQ(ShowQuestionAlert("Replace the layout?", "It cannot be undone.", 1, "Replace", "Keep", "Merge", "Later"),
            PNFC::PNUI::kAlertButtonOK);
  ASSERT_EQ(Shown().size(), 1u);
  const ShownAlert& question = Shown()[0];
  EXPECT_EQ(question.kind, AlertKind::kQuestion);
  EXPECT_EQ(question.text, "Replace the layout?");
  EXPECT_EQ(question.advice, "It cannot be undone.");
  EXPECT_THAT(question.buttons, ElementsAre("Replace", "Keep", "Merge", "Later"));
  EXPECT_THAT(question.trailing, ElementsAre("", "", ""));
  EXPECT_TRUE(question.answeredByScript);
}

// One button is written in both numberings, and the same pairs serve both directions of the
// mapping.
struct ButtonCase {
  int16_t framework;
  int32_t planora;
};

void PrintTo(const ButtonCase& c, std::ostream* out) {
  *out << "framework button " << c.framework << ", Planora button " << c.planora;
}

// Test names may not hold '-', so {-1, 0} becomes "FrameworkMinus1Planora0".
std::string ButtonCaseName(const ::testing::TestParamInfo<ButtonCase>& info) {
  const auto number = [](int32_t n) { return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n); };
  return "Framework" + number(info.param.framework) + "Planora" + number(info.param.planora);
}

class DefaultButtonTest : public AlertsTest, public ::testing::WithParamInterface<ButtonCase> {};

// Cancel has no default code of its own in Planora; it shares 0 with any unknown button.
TEST_P(DefaultButtonTest, GoesToPlanoraInItsNumbering) {
  host_.Alerts().QueueAnswer(standin::kAlertOK);
  AskWithDefault(GetParam().framework);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].defaultButton, GetParam().planora);
}

// Defaults 1, 3 and 4 go to Planora as 1, 2 and 3; Cancel (2), 0, 5 and -1 all go as 0.
INSTANTIATE_TEST_SUITE_P(Buttons, DefaultButtonTest,
                         ::testing::Values(ButtonCase{1, 1}, ButtonCase{2, 0}, ButtonCase{3, 2}, ButtonCase{4, 3},
                                           ButtonCase{0, 0}, ButtonCase{5, 0}, ButtonCase{-1, 0}),
                         ButtonCaseName);

class AnswerTest : public AlertsTest, public ::testing::WithParamInterface<ButtonCase> {};

// Planora's 0 is Cancel; an answer outside its four buttons is no button, never OK.
TEST_P(AnswerTest, ComesBackInTheFrameworksNumbering) {
  host_.Alerts().QueueAnswer(GetParam().planora);
  EXPECT_EQ(AskWithDefault(1), GetParam().framework);
}

// Answers read as {framework, planora}: Planora 0 comes back as 2 and 1, 2, 3 come back as 1, 3,
// 4, while 4, -1 and 0x100 come back as 0.
INSTANTIATE_TEST_SUITE_P(Buttons, AnswerTest,
                         ::testing::Values(ButtonCase{2, 0}, ButtonCase{1, 1}, ButtonCase{3, 2}, ButtonCase{4, 3},
                                           ButtonCase{0, 4}, ButtonCase{0, -1}, ButtonCase{0, 0x100}),
                         ButtonCaseName);

TEST_F(AlertsTest, AnUnscriptedQuestionTakesItsDefaultButton) {
  // With nothing queued, the host answers with the default button, so CustomA returns as itself.
  EXPECT_EQ(AskWithDefault(PNFC::PNUI::kAlertButtonCustomA), PNFC::PNUI::kAlertButtonCustomA);
  // Cancel as the default is Planora's "no default", which answers as Cancel.
  EXPECT_EQ(AskWithDefault(PNFC::PNUI::kAlertButtonCancel), PNFC::PNUI::kAlertButtonCancel);
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_FALSE(Shown()[0].answeredByScript);
}

TEST_F(AlertsTest, WithoutTheServicesNothingIsShownAndAQuestionIsCancelled) {
  // All three services are gone, so every call below must find no service and still return.
  host_.RemoveService(Svc::AlertCritical::kNumber);
  host_.RemoveService(Svc::AlertInform::kNumber);
  host_.RemoveService(Svc::AlertQuestion::kNumber);
  // This answer must still be pending at the end, which shows that no question reached the host.
  host_.Alerts().QueueAnswer(standin::kAlertOK);

  ShowCriticalAlert("Lost", "");
  ShowInformationAlert("Lost", "", false);
  EXPECT_EQ(AskWithDefault(PNFC::PNUI::kAlertButtonOK), PNFC::PNUI::kAlertButtonCancel);

  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(host_.Alerts().PendingAnswers(), 1u);
  // A missing service leaves the installed callback in place.
  EXPECT_EQ(gHostCallback, host_.Callback());
}

TEST_F(AlertsTest, AnEntryPointThatFailsTellsTheUserWithACriticalAlert) {
  // RunGuarded catches the exception, returns the fallback value 4 and tells the user through the
  // critical alert checked below.
  const int32_t answer = PNFC::PluginSupport::RunGuarded([]() -> int32_t { throw std::runtime_error("boom"); }, 4);
  EXPECT_EQ(answer, 4);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].kind, AlertKind::kCritical);
  EXPECT_EQ(Shown()[0].text, "The operation could not be completed.");
  EXPECT_EQ(Shown()[0].advice, "An unexpected error occurred inside the plug-in.");
}

}  // namespace
