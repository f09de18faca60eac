// Reading scenario lines: every command in its form, and a clear error for anything else.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "planora/runner/PinnedClock.h"
#include "planora/runner/Scenario.h"
#include "planora/runner/tests/RunnerTestSupport.h"

namespace {

using runner::CommandKind;
using runner::ParseLine;
using runner_tests::RefusedLine;
using runner_tests::RefusedLineTest;

// The command a line must become; cases without a module or number expect an empty module and 0.
struct GoodLine {
  std::string line;
  CommandKind kind;
  std::string module;
  int32_t number;
};

// Printing only the line text makes gtest show the scenario line in failure output instead of the
// struct's bytes.
void PrintTo(const GoodLine& c, std::ostream* out) { PrintCaseText(c.line, out); }

class GoodLineTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, BecomesItsCommand) {
  // Line number 7 is passed in to check that ParseLine copies it into the command unchanged.
  const auto parsed = ParseLine(GetParam().line, 7);
  ASSERT_FALSE(parsed.error.has_value()) << *parsed.error;
  ASSERT_TRUE(parsed.command.has_value());
  EXPECT_EQ(parsed.command->kind, GetParam().kind);
  EXPECT_EQ(parsed.command->module, GetParam().module);
  EXPECT_EQ(parsed.command->number, GetParam().number);
  EXPECT_EQ(parsed.command->lineNumber, 7);
}

// These cases show that leading blanks and tabs are skipped and that words may be split by several
// blanks. A # after the words starts a comment. A trailing carriage return is dropped, so files
// with CRLF endings read the same. A negative action number is kept. Commands without a module or
// number leave them empty and 0.
INSTANTIATE_TEST_SUITE_P(Commands, GoodLineTest,
                         ::testing::Values(GoodLine{"load StandinProbe", CommandKind::kLoad, "StandinProbe", 0},
                                           GoodLine{"  initialise  Lib  # comment", CommandKind::kInitialise, "Lib", 0},
                                           GoodLine{"call Lib 3", CommandKind::kCall, "Lib", 3},
                                           GoodLine{"call Lib -5\r", CommandKind::kCall, "Lib", -5},
                                           GoodLine{"\tterminate Lib", CommandKind::kTerminate, "Lib", 0},
                                           GoodLine{"expect-answer 4", CommandKind::kExpectAnswer, "", 4},
                                           GoodLine{"expect-balanced", CommandKind::kExpectBalanced, "", 0}),
                         CaseNamedBy<&GoodLine::line>());

// Integer words must be whole and fit their width. For 32-bit values, "3x" is refused for its
// tail, and 2147483648 is one past the int32 maximum. For shorts, 32768 is one past the int16
// maximum. Routine names have 1 to 255 characters, so 256 characters are refused, and call-routine
// takes at most ten shorts. Run paths may not be absolute or climb out with "..", even after first
// going down, as in a/../../b. A quote must be closed on its line.
INSTANTIATE_TEST_SUITE_P(
    ScenarioLines, RefusedLineTest,
    ::testing::Values(RefusedLine{"lod Lib", "unknown command: lod"}, RefusedLine{"load", "expected: load <module>"},
                      RefusedLine{"load A B", "expected: load <module>"},
                      RefusedLine{"call Lib", "expected: call <module> <action>"},
                      RefusedLine{"call Lib x", "not a 32-bit integer: x"},
                      RefusedLine{"call Lib 3x", "not a 32-bit integer: 3x"},
                      RefusedLine{"call Lib 2147483648", "not a 32-bit integer: 2147483648"},
                      RefusedLine{"expect-balanced now", "expected: expect-balanced"},
                      RefusedLine{"call-routine", "expected: call-routine <routine> [short ...] (at most 10 shorts)"},
                      RefusedLine{"call-routine R 1 2 3 4 5 6 7 8 9 10 11",
                                  "expected: call-routine <routine> [short ...] (at most 10 shorts)"},
                      RefusedLine{"call-routine R 32768", "not a 16-bit integer: 32768"},
                      RefusedLine{"call-routine \"\"", "a routine name has 1 to 255 characters"},
                      RefusedLine{"call-routine " + std::string(256, 'R'), "a routine name has 1 to 255 characters"},
                      RefusedLine{"expect-file a.txt", "expected: expect-file <run-path> <fixture>"},
                      RefusedLine{"expect-file ../a.txt f", "not a path inside the run folder: ../a.txt"},
                      RefusedLine{"expect-no-file /etc/passwd", "not a path inside the run folder: /etc/passwd"},
                      RefusedLine{"expect-same-file a.txt", "expected: expect-same-file <run-path> <run-path>"},
                      RefusedLine{"expect-same-file a.txt ../b.txt", "not a path inside the run folder: ../b.txt"},
                      RefusedLine{"delete-file a/../../b", "not a path inside the run folder: a/../../b"},
                      RefusedLine{"copy-file a.xml", "expected: copy-file <fixture> <run-path>"},
                      RefusedLine{"copy-file a.xml ../b.xml", "not a path inside the run folder: ../b.xml"},
                      RefusedLine{"expect-no-file \"a b", "a quote is not closed"},
                      RefusedLine{"press-object-button \"\" 1", "the object needs a name"},
                      RefusedLine{"press-object-button Caption", "expected: press-object-button \"<object>\" <button>"},
                      RefusedLine{"press-object-button Caption first", "not a 32-bit integer: first"},
                      RefusedLine{"expect-command-run", "expected: expect-command-run \"<command>\""}),
    CaseNamedBy<&RefusedLine::line>());

// The words of a file command. path is the run-folder path and fixture the other word. Commands
// without a fixture leave it empty.
struct FileLine {
  std::string line;
  CommandKind kind;
  std::string path;
  std::string fixture;
};

void PrintTo(const FileLine& c, std::ostream* out) { PrintCaseText(c.line, out); }

class FileLineTest : public ::testing::TestWithParam<FileLine> {};

// Both fields are compared whole, so quotes must be stripped and inner blanks kept.
TEST_P(FileLineTest, KeepsItsPathsWithTheirBlanks) {
  const auto parsed = ParseLine(GetParam().line, 1);
  ASSERT_FALSE(parsed.error.has_value()) << *parsed.error;
  ASSERT_TRUE(parsed.command.has_value());
  EXPECT_EQ(parsed.command->kind, GetParam().kind);
  EXPECT_EQ(parsed.command->path, GetParam().path);
  EXPECT_EQ(parsed.command->fixture, GetParam().fixture);
}

// A # inside quotes is part of the word, while an unquoted # after blanks starts a comment.
// Fixture paths may climb out with ".." or be absolute, unlike run paths. copy-file is written
// fixture first and run path second, so its second word lands in path.
INSTANTIATE_TEST_SUITE_P(
    Commands, FileLineTest,
    ::testing::Values(FileLine{"expect-file \"Plug-ins/Formwright Tab.pst\" \"../x/#1.pst\"  # compare",
                               CommandKind::kExpectFile, "Plug-ins/Formwright Tab.pst", "../x/#1.pst"},
                      FileLine{"expect-file a.txt /tmp/b.txt", CommandKind::kExpectFile, "a.txt", "/tmp/b.txt"},
                      FileLine{"expect-no-file \"Plug-ins/a b\"", CommandKind::kExpectNoFile, "Plug-ins/a b", ""},
                      FileLine{"delete-file Plug-ins/x.pls", CommandKind::kDeleteFile, "Plug-ins/x.pls", ""},
                      FileLine{"copy-file \"in/a b.xml\" \"Out/a b.xml\"", CommandKind::kCopyFile, "Out/a b.xml",
                               "in/a b.xml"}),
    CaseNamedBy<&FileLine::line>());

TEST(ParseLine, CallRoutineTakesItsNameAndUpToTenShorts) {
  // The shorts sit at both ends of the int16 range and are accepted in the order written.
  const auto parsed = ParseLine("call-routine FW_AutomaticRenumber 100 -32768 32767", 1);
  // value_or("") keeps the failure message printable even when no error was set.
  ASSERT_TRUE(parsed.command.has_value()) << parsed.error.value_or("");
  EXPECT_EQ(parsed.command->kind, CommandKind::kCallRoutine);
  EXPECT_EQ(parsed.command->routine, "FW_AutomaticRenumber");
  EXPECT_THAT(parsed.command->arguments, ::testing::ElementsAre(100, -32768, 32767));

  // A routine with no shorts gives an empty argument list.
  const auto bare = ParseLine("call-routine FW_ResetElements", 1);
  ASSERT_TRUE(bare.command.has_value());
  EXPECT_THAT(bare.command->arguments, ::testing::IsEmpty());
}

TEST(ParseScenario, SkipsBlanksAndCommentsAndNumbersEveryLine) {
  const runner::Scenario scenario = runner::ParseScenario("# a job\n\nload Lib\n   \ncall Lib 1\nbogus\n");
  ASSERT_EQ(scenario.commands.size(), 2u);
  EXPECT_EQ(scenario.commands[0].lineNumber, 3);
  EXPECT_EQ(scenario.commands[1].lineNumber, 5);
  ASSERT_EQ(scenario.errors.size(), 1u);
  EXPECT_EQ(scenario.errors[0].lineNumber, 6);
}

}  // namespace

namespace {

TEST(ParseLine, PinClockTakesADateAndTimeAsSecondsSince1970) {
  // pin-clock keeps the text as written and also its seconds since the epoch. ParseClockText gives
  // nullopt for anything that is not a real moment in exactly this form.
  const auto parsed = ParseLine("pin-clock 2026-03-03T14:05:37", 1);
  ASSERT_TRUE(parsed.command.has_value()) << parsed.error.value_or("");
  EXPECT_EQ(parsed.command->kind, CommandKind::kPinClock);
  EXPECT_EQ(parsed.command->clock, "2026-03-03T14:05:37");
  EXPECT_EQ(parsed.command->clockSeconds, 1772546737);

  EXPECT_EQ(runner::ParseClockText("1970-01-01T00:00:00"), 0);
  EXPECT_EQ(runner::ParseClockText("2024-02-29T23:59:59"), 1709251199) << "a leap day";
  // The refused texts are: a leap day in a year without one, month 13, a blank in place of T, hour
  // 24, a moment before the epoch, an unpadded month and day, and missing seconds.
  for (const char* bad : {"2023-02-29T00:00:00", "2026-13-01T00:00:00", "2026-03-03 14:05:37", "2026-03-03T24:00:00",
                          "1969-12-31T23:59:59", "2026-3-3T14:05:37", "2026-03-03T14:05"})
    EXPECT_EQ(runner::ParseClockText(bad), std::nullopt) << bad;
  // error is an optional string, so comparing it with text checks both that it holds a value and
  // that the value matches.
  EXPECT_EQ(ParseLine("pin-clock tomorrow", 1).error, "not a date and time YYYY-MM-DDTHH:MM:SS from 1970 on: tomorrow");
  EXPECT_EQ(ParseLine("pin-clock", 1).error, "expected: pin-clock <YYYY-MM-DDTHH:MM:SS>");
}

}  // namespace
