// planora-run's answers to file dialogs and questions, queued for the module, and its
// expectations of the alerts a module showed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "planora/contract/Services.h"
#include "planora/runner/Scenario.h"
#include "planora/runner/ScenarioRunner.h"
#include "planora/runner/tests/RunnerTestSupport.h"
#include "planora/standin/Host.h"
#include "planora/standin/tests/CountedText.h"

namespace {

namespace fs = std::filesystem;
namespace Svc = Planora::Services;
using runner::CommandKind;
using runner::ParseLine;
using runner_tests::RefusedLine;
using runner_tests::RefusedLineTest;
using runner_tests::ScenarioRunTest;
using ::testing::HasSubstr;

// ParseLine gives either a command or an error, and the error is printed when the command is
// absent.
TEST(InteractionLineTest, EachCommandTakesItsWords) {
  const auto file = ParseLine("answer-file exports/Demo.xml", 1);
  ASSERT_TRUE(file.command.has_value()) << *file.error;
  EXPECT_EQ(file.command->kind, CommandKind::kAnswerFile);
  EXPECT_EQ(file.command->path, "exports/Demo.xml");

  const auto cancel = ParseLine("answer-cancel", 1);
  ASSERT_TRUE(cancel.command.has_value()) << *cancel.error;
  EXPECT_EQ(cancel.command->kind, CommandKind::kAnswerCancel);

  const auto question = ParseLine("answer-question -1", 1);
  ASSERT_TRUE(question.command.has_value()) << *question.error;
  EXPECT_EQ(question.command->kind, CommandKind::kAnswerQuestion);
  EXPECT_EQ(question.command->number, -1);

  // Inside quotes, # is kept as text. An empty quoted word sets the advice to empty, while a
  // missing advice word leaves the optional unset, as the next case checks.
  const auto alert = ParseLine("expect-alert critical \"Cannot # write\" \"\"", 1);
  ASSERT_TRUE(alert.command.has_value()) << *alert.error;
  EXPECT_EQ(alert.command->kind, CommandKind::kExpectAlert);
  EXPECT_EQ(alert.command->alertKind, "critical");
  EXPECT_EQ(alert.command->alertText, "Cannot # write");
  EXPECT_EQ(alert.command->alertAdvice, "");

  const auto withoutAdvice = ParseLine("expect-alert information Done", 1);
  ASSERT_TRUE(withoutAdvice.command.has_value()) << *withoutAdvice.error;
  EXPECT_FALSE(withoutAdvice.command->alertAdvice.has_value());
}

// Each line must be refused with exactly this message. Each case is named after its line text.
INSTANTIATE_TEST_SUITE_P(
    InteractionLines, RefusedLineTest,
    ::testing::Values(
        RefusedLine{"answer-file", "expected: answer-file <run-path>"},
        RefusedLine{"answer-file ../outside.xml", "not a path inside the run folder: ../outside.xml"},
        RefusedLine{"answer-cancel now", "expected: answer-cancel"},
        RefusedLine{"answer-question ok", "not a 32-bit integer: ok"},
        RefusedLine{"expect-alert critical", "expected: expect-alert <kind> \"<text>\" [\"<advice>\"]"},
        RefusedLine{"expect-alert warning \"x\"", "an alert is critical, information or question: warning"},
        RefusedLine{"expect-alert critical a b c", "expected: expect-alert <kind> \"<text>\" [\"<advice>\"]"}),
    CaseNamedBy<&RefusedLine::line>());

class InteractionRunTest : public ScenarioRunTest {
 protected:
  // The folders are given in RunFolders order, so run_ is both the run folder and the parent of
  // the resources folder.
  bool Run(const std::string& text) { return RunWith(text, {".", run_ / "resources", run_}); }

  // As a module shows them, through the services.
  void ShowCritical(const std::string& text, const std::string& advice) {
    // The service is looked up by its number and cast to its function type, the same way a module
    // would reach it.
    const auto service = reinterpret_cast<Svc::AlertCritical::Fn>(host_.LookupService(Svc::AlertCritical::kNumber));
    // The Counted temporaries live until the end of the full expression, so their data pointers
    // stay valid for the whole call.
    service(Counted(text).data(), Counted(advice).data());
  }
  void ShowInformation(const std::string& text) {
    const auto service = reinterpret_cast<Svc::AlertInform::Fn>(host_.LookupService(Svc::AlertInform::kNumber));
    // One named empty value serves the four unused text arguments.
    const auto empty = Counted("");
    service(Counted(text).data(), empty.data(), 0, empty.data(), empty.data(), empty.data());
  }
};

// The run only queues the answers. The file chooser and the alerts take them afterwards in the
// order written, and once the queue is used up TakeAnswer gives nothing.
TEST_F(InteractionRunTest, AnswersAreQueuedInTheOrderWritten) {
  ASSERT_TRUE(
      Run("answer-file exports/Demo.xml\n"
          "answer-cancel\n"
          "answer-question 2\n"
          "answer-question 0\n"))
      << errors_.str();

  int dialog = 0;
  const standin::ChooserDialog first = host_.FileChooser().Run(&dialog, true);
  const standin::ChooserDialog second = host_.FileChooser().Run(&dialog, false);
  EXPECT_EQ(first.chosen, run_ / "exports" / "Demo.xml");
  EXPECT_TRUE(second.answeredByScript);
  EXPECT_FALSE(second.chosen.has_value());
  EXPECT_EQ(host_.Alerts().TakeAnswer(), 2);
  EXPECT_EQ(host_.Alerts().TakeAnswer(), 0);
  EXPECT_EQ(host_.Alerts().TakeAnswer(), std::nullopt);
}

TEST_F(InteractionRunTest, AlertsAreExpectedInTheOrderShownWithTheRunFolderNamed) {
  // The message holds the full run-folder path, and the scenario matches it by writing <run> in
  // its place.
  ShowCritical("Cannot write " + (run_ / "exports" / "Demo.xml").string(), "");
  ShowInformation("Exported.");
  EXPECT_TRUE(
      Run("expect-alert critical \"Cannot write <run>/exports/Demo.xml\" \"\"\n"
          "expect-alert information Exported.\n"))
      << errors_.str();
  EXPECT_THAT(out_.str(), HasSubstr("the information alert \"Exported.\" was shown, as expected"));
}

// The three runs show that a different kind, different advice and different text each fail against
// the same shown alert.
TEST_F(InteractionRunTest, AnAlertOfAnotherKindTextOrAdviceFailsAndSaysWhatWasShown) {
  ShowCritical("Cannot write", "Try again.");
  EXPECT_FALSE(Run("expect-alert information \"Cannot write\"\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("test.scenario:1:"));
  EXPECT_THAT(errors_.str(), HasSubstr("the next alert was the critical alert \"Cannot write\" with the advice "
                                       "\"Try again.\"; expected the information alert \"Cannot write\""));
  EXPECT_FALSE(Run("expect-alert critical \"Cannot write\" \"Give up.\"\n"));
  EXPECT_FALSE(Run("expect-alert critical \"Cannot read\"\n"));
}

// A shown alert counts toward one expect-alert only, so the second expectation finds no alert left
// to match.
TEST_F(InteractionRunTest, AnAlertIsExpectedOnlyOnce) {
  ShowInformation("Exported.");
  EXPECT_FALSE(
      Run("expect-alert information Exported.\n"
          "expect-alert information Exported.\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("test.scenario:2:"));
  EXPECT_THAT(errors_.str(), HasSubstr("no further alert was shown; expected the information alert \"Exported.\""));
}

}  // namespace

namespace {

TEST(InteractionLineTest, ADoubledQuoteInsideQuotesIsOneQuote) {
  // Two quotes inside a quoted word give one quote. The # after the last word starts a comment, so
  // "note" is not a third word.
  const auto alert = ParseLine("expect-alert critical \"the name of control 4 \"\"2\"\"\" \"\" # note", 1);
  ASSERT_TRUE(alert.command.has_value()) << *alert.error;
  EXPECT_EQ(alert.command->alertText, "the name of control 4 \"2\"");
  EXPECT_EQ(alert.command->alertAdvice, "") << "an empty word stays empty";

  const auto backslashes = ParseLine("expect-alert critical \"\"\"1\\r\\n\"\"\"", 1);
  ASSERT_TRUE(backslashes.command.has_value()) << *backslashes.error;
  EXPECT_EQ(backslashes.command->alertText, "\"1\\r\\n\"") << "a backslash is itself";

  // The doubled quote stays inside the word, so the word never reaches a closing quote.
  EXPECT_EQ(ParseLine("expect-alert critical \"a\"\"b", 1).error, "a quote is not closed");
}

// expect-no-alert fails while any shown alert is unmatched. The last run passes because its
// expect-alert matches the critical alert first.
TEST_F(InteractionRunTest, ExpectNoAlertPassesOnlyWhenEveryAlertShownWasExpected) {
  EXPECT_TRUE(Run("expect-no-alert\n")) << errors_.str();
  ShowCritical("Cannot write", "Try again.");
  EXPECT_FALSE(Run("expect-no-alert\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("the critical alert \"Cannot write\" with the advice \"Try again.\" was shown; "
                                       "expected no further alert"));
  EXPECT_TRUE(Run("expect-alert critical \"Cannot write\"\nexpect-no-alert\n")) << errors_.str();
}

}  // namespace
