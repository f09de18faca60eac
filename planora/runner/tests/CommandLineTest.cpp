// planora-run from its command line: exit codes and messages, on the probe module.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "planora/runner/CommandLine.h"
#include "planora/standin/tests/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Each test starts in an empty folder of its own. Run writes the scenario there and passes it to
// RunFromCommandLine, which writes to out_ and errors_.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = TestFolder("planora-run");
    // Whatever an earlier, interrupted run left behind is removed first, so a file that a test
    // expects to be absent really is absent.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Options that are given replace the defaults entirely. The scenario path is always appended
  // last, as the positional argument. The default modules folder is the folder that holds the
  // probe module's file.
  int Run(const std::string& scenarioText, std::vector<std::string> options = {}) {
    const fs::path scenario = folder_ / "test.scenario";
    // Written in binary so the scenario's line endings reach the parser unchanged.
    std::ofstream(scenario, std::ios::binary) << scenarioText;
    if (options.empty())
      options = {"--modules",   fs::path(STANDIN_PROBE_FILE).parent_path().string(),
                 "--resources", (folder_ / "resources").string(),
                 "--run-dir",   (folder_ / "run").string()};
    options.push_back(scenario.string());
    return runner::RunFromCommandLine(options, out_, errors_);
  }

  fs::path folder_;
  std::ostringstream out_;
  std::ostringstream errors_;
};

// initialise keeps a block and terminate frees it, so expect-balanced passes only because
// terminate ran before it.
TEST_F(CommandLineTest, AWholeJobPassesAndMakesTheRunFolder) {
  EXPECT_EQ(Run("load StandinProbe\ninitialise StandinProbe\nexpect-answer 4\ncall StandinProbe 2\n"
                "terminate StandinProbe\nexpect-balanced\n"),
            runner::kExitPassed)
      << errors_.str();
  EXPECT_THAT(out_.str(), HasSubstr("StandinProbe action 2 answered 4"));
  // The run folder did not exist before the run, so the run itself makes it.
  EXPECT_TRUE(fs::is_directory(folder_ / "run"));
}

TEST_F(CommandLineTest, AFailedExpectationNamesItsLine) {
  EXPECT_EQ(Run("load StandinProbe\ncall StandinProbe 0\nexpect-answer 5\n"), runner::kExitFailed);
  EXPECT_THAT(errors_.str(), HasSubstr("test.scenario:3: expect-answer 5"));
  EXPECT_THAT(errors_.str(), HasSubstr("the latest call answered 4, expected 5"));
}

// Without a terminate the block kept by initialise is still held when expect-balanced checks.
TEST_F(CommandLineTest, ABlockKeptPastTheEndIsAnUnbalancedLedger) {
  EXPECT_EQ(Run("load StandinProbe\ninitialise StandinProbe\nexpect-balanced\n"), runner::kExitFailed);
  EXPECT_THAT(errors_.str(), HasSubstr("was not freed"));
}

TEST_F(CommandLineTest, AMalformedScenarioRunsNothing) {
  EXPECT_EQ(Run("load StandinProbe\ncall StandinProbe\n"), runner::kExitMalformed);
  EXPECT_THAT(errors_.str(), HasSubstr("test.scenario:2: expected: call <module> <action>"));
  EXPECT_EQ(out_.str(), "");
}

TEST_F(CommandLineTest, CommandsOnModulesThatAreNotThereFail) {
  EXPECT_EQ(Run("load NoSuchModule\n"), runner::kExitFailed);
  EXPECT_THAT(errors_.str(), HasSubstr("cannot load"));
  // Clearing errors_ keeps the second check from matching text left by the first run; out_ is not
  // cleared.
  errors_.str("");
  EXPECT_EQ(Run("call StandinProbe 0\n"), runner::kExitFailed);
  EXPECT_THAT(errors_.str(), HasSubstr("no library named StandinProbe is loaded"));
}

// A missing option value, an unknown option and a scenario file that does not exist all give the
// malformed exit, not the failed one.
TEST_F(CommandLineTest, BadOptionsShowTheUsage) {
  EXPECT_EQ(Run("", {"--modules"}), runner::kExitMalformed);
  EXPECT_THAT(errors_.str(), HasSubstr("usage: planora-run"));
  EXPECT_EQ(runner::RunFromCommandLine({"--colour", "x.scenario"}, out_, errors_), runner::kExitMalformed);
  EXPECT_EQ(runner::RunFromCommandLine({(folder_ / "missing.scenario").string()}, out_, errors_),
            runner::kExitMalformed);
}

// ---- Routines by name and the run's files -----------------------------------------------

TEST_F(CommandLineTest, CallRoutineRunsARoutineByNameAndAnswersWhetherItRan) {
  // The module's resources folder lists ReportFrame in routines.txt. NoSuchRoutine is not listed,
  // and calling it answers 0 instead of failing the run.
  fs::create_directories(folder_ / "resources" / "StandinProbe");
  std::ofstream(folder_ / "resources" / "StandinProbe" / "routines.txt", std::ios::binary) << "ReportFrame\n";

  EXPECT_EQ(Run("load StandinProbe\ncall-routine ReportFrame 5 -6\nexpect-answer 1\n"
                "call-routine NoSuchRoutine\nexpect-answer 0\nterminate StandinProbe\nexpect-balanced\n"),
            runner::kExitPassed)
      << errors_.str();
  EXPECT_THAT(out_.str(), HasSubstr("routine ReportFrame answered 1"));
  EXPECT_THAT(out_.str(), HasSubstr("routine NoSuchRoutine answered 0"));
}

// The file in the run folder has a space in its name, so scenarios must quote it. same.pst matches
// it byte for byte, other.pst differs in one byte, and longer.pst has one byte more.
class RunFilesTest : public CommandLineTest {
 protected:
  void SetUp() override {
    CommandLineTest::SetUp();
    fs::create_directories(folder_ / "run" / "Plug-ins");
    // The length argument keeps the embedded NUL byte; built from the literal alone, the string
    // would stop before it.
    std::ofstream(folder_ / "run" / "Plug-ins" / "a b.pst", std::ios::binary) << std::string("one\0two\r\n", 9);
    std::ofstream(folder_ / "same.pst", std::ios::binary) << std::string("one\0two\r\n", 9);
    std::ofstream(folder_ / "other.pst", std::ios::binary) << std::string("one\0twX\r\n", 9);
    std::ofstream(folder_ / "longer.pst", std::ios::binary) << std::string("one\0two\r\n+", 10);
  }
};

// The fixture same.pst sits in folder_, which is the scenario's own folder.
TEST_F(RunFilesTest, ExpectFileComparesBytesWithAFixtureBesideTheScenario) {
  EXPECT_EQ(Run("expect-file \"Plug-ins/a b.pst\" same.pst\n"), runner::kExitPassed) << errors_.str();
}

TEST_F(RunFilesTest, ExpectSameFileComparesTwoFilesOfTheRunFolder) {
  EXPECT_EQ(Run("copy-file same.pst c.pst\nexpect-same-file c.pst \"Plug-ins/a b.pst\"\n"), runner::kExitPassed)
      << errors_.str();
}

struct FileMismatch {
  const char* name;
  std::string scenario;
  std::string message;
};

// Makes gtest print a case by its name only, instead of dumping the struct's bytes.
void PrintTo(const FileMismatch& c, std::ostream* out) { *out << c.name; }

class FileMismatchTest : public RunFilesTest, public ::testing::WithParamInterface<FileMismatch> {};

TEST_P(FileMismatchTest, FailsAndSaysWhere) {
  EXPECT_EQ(Run(GetParam().scenario), runner::kExitFailed);
  EXPECT_THAT(errors_.str(), HasSubstr(GetParam().message));
}

// DifferentByte: bytes 0 to 5 match, and byte 6 is 'o' in the file but 'X' in the fixture.
// ShorterThanTheFixture: all 9 bytes match, so the first difference is at offset 9, where only the
// fixture has a byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileMismatchTest,
    ::testing::Values(FileMismatch{"DifferentByte", "expect-file \"Plug-ins/a b.pst\" other.pst\n",
                                   "first at byte offset 6 (9 bytes, expected 9)"},
                      FileMismatch{"ShorterThanTheFixture", "expect-file \"Plug-ins/a b.pst\" longer.pst\n",
                                   "first at byte offset 9 (9 bytes, expected 10)"},
                      FileMismatch{"NoSuchFile", "expect-file Plug-ins/none.pst same.pst\n",
                                   "the run folder has no file Plug-ins/none.pst"},
                      FileMismatch{"NoSuchFixture", "expect-file \"Plug-ins/a b.pst\" none.pst\n",
                                   "cannot read the fixture"},
                      FileMismatch{"FileThatShouldNotBeThere", "expect-no-file \"Plug-ins/a b.pst\"\n",
                                   "the run folder has a file Plug-ins/a b.pst"},
                      FileMismatch{"AnotherFileOfTheRunFolder",
                                   "copy-file longer.pst c.pst\nexpect-same-file \"Plug-ins/a b.pst\" c.pst\n",
                                   "Plug-ins/a b.pst differs from c.pst first at byte offset 9 (9 bytes, expected 10)"},
                      FileMismatch{"NoSecondFile", "expect-same-file \"Plug-ins/a b.pst\" none.pst\n",
                                   "the run folder has no file none.pst"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run that draws its UUIDs afresh matches a fixture with other UUIDs in the same
// places, each equal where the fixture's are equal; the UUIDs' braces and letter case
// do not matter.
TEST_F(RunFilesTest, ExpectFileWithUUIDsNumberedComparesWhereEachUUIDStands) {
  // In ids.txt the third UUID repeats the first, and the second has other digits in lower case.
  // same-pattern.txt follows the pattern 1, 2, 1, while other-pattern.txt follows 1, 2, 2. The
  // last, shortened value on each line is identical text in every file.
  const auto write = [this](const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  };
  write("run/ids.txt",
        "a {6A2F2472-F893-11F1-8487-02FC00000001} b %LB6a2f4f7e-f893-11f1-8487-02fc00000001%RB\n"
        "c 6A2F2472-F893-11F1-8487-02FC00000001 d 6A2F2472-F893-11F1\n");
  write("same-pattern.txt",
        "a {00000000-0000-0000-0000-000000000001} b %LB00000000-0000-0000-0000-000000000002%RB\n"
        "c 00000000-0000-0000-0000-000000000001 d 6A2F2472-F893-11F1\n");
  write("other-pattern.txt",
        "a {00000000-0000-0000-0000-000000000001} b %LB00000000-0000-0000-0000-000000000002%RB\n"
        "c 00000000-0000-0000-0000-000000000002 d 6A2F2472-F893-11F1\n");

  EXPECT_EQ(Run("expect-file-uuids-numbered ids.txt same-pattern.txt\n"), runner::kExitPassed) << errors_.str();
  // Compared as plain bytes, the UUID digits differ, so the same pair fails.
  EXPECT_EQ(Run("expect-file ids.txt same-pattern.txt\n"), runner::kExitFailed);
  EXPECT_EQ(Run("expect-file-uuids-numbered ids.txt other-pattern.txt\n"), runner::kExitFailed);
  EXPECT_THAT(errors_.str(), HasSubstr("ids.txt differs from"));
  EXPECT_THAT(errors_.str(), HasSubstr(", UUIDs numbered, first at byte offset 33 "));
}

// Deleting a file that is not there still passes. same.pst lies outside the run folder and is left
// in place.
TEST_F(RunFilesTest, DeleteFileRemovesOneFileOfTheRunFolder) {
  EXPECT_EQ(Run("delete-file \"Plug-ins/a b.pst\"\nexpect-no-file \"Plug-ins/a b.pst\"\ndelete-file Plug-ins/none\n"),
            runner::kExitPassed)
      << errors_.str();
  EXPECT_TRUE(fs::exists(folder_ / "same.pst"));
}

TEST_F(RunFilesTest, CopyFileBringsAFixtureIntoTheRunFolder) {
  EXPECT_EQ(Run("copy-file other.pst \"In/c d.pst\"\nexpect-file \"In/c d.pst\" other.pst\n"), runner::kExitPassed)
      << errors_.str();
  // A second copy replaces the first, as a scenario run again into its run folder does.
  EXPECT_EQ(Run("copy-file same.pst \"In/c d.pst\"\nexpect-file \"In/c d.pst\" same.pst\n"), runner::kExitPassed)
      << errors_.str();
  // A fixture that does not exist makes copy-file fail when it runs.
  EXPECT_EQ(Run("copy-file none.pst In/e.pst\n"), runner::kExitFailed);
  EXPECT_THAT(errors_.str(), HasSubstr("cannot copy"));
}

}  // namespace
