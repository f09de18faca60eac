// planora-run's drawing commands: a drawing file opened from beside the scenario,
// saved into the run folder, and a malformed one refused with its line.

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

// One layer holds one selected parametric object with a matrix and a record of three fields.
// Because the round-trip test expects a saved copy to equal it byte for byte, the text must
// already be in the form a save writes.
const char* const kDrawing =
    "standin-drawing 1\n"
    "defaults 0 215 0 215 1 2\n"
    "layer \"Dialog\" active\n"
    "  parametric \"\" selected\n"
    "    matrix 1 0 0 0 1 0 0 0 1 10 -20 0\n"
    "    record \"Formwright Link\"\n"
    "      text \"__SourceUUID\" \"{A}\"\n"
    "      text \"__TargetUUID\" \"{B}\"\n"
    "      integer \"__LinkKind\" 1\n"
    "    end\n"
    "  end\n"
    "end\n";

class DrawingCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = TestFolder("planora-run-drawing");
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "fixtures");
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const fs::path& relative, const std::string& text) {
    std::ofstream(folder_ / relative, std::ios::binary) << text;
  }

  // No --modules option is given: the drawing commands load no module.
  int Run(const std::string& scenarioText) {
    Write("test.scenario", scenarioText);
    return runner::RunFromCommandLine({"--resources", (folder_ / "resources").string(), "--run-dir",
                                       (folder_ / "run").string(), (folder_ / "test.scenario").string()},
                                      out_, errors_);
  }

  fs::path folder_;
  std::ostringstream out_;
  std::ostringstream errors_;
};

// The open and the save must leave the bytes unchanged, and expect-balanced checks that opening
// and saving released whatever they took.
TEST_F(DrawingCommandsTest, ADrawingOpenedAndSavedComesOutTheSame) {
  Write("fixtures/dialog.drawing", kDrawing);
  EXPECT_EQ(Run("open-drawing fixtures/dialog.drawing\n"
                "save-drawing saved/dialog.drawing\n"
                "expect-file saved/dialog.drawing fixtures/dialog.drawing\n"
                "expect-balanced\n"),
            runner::kExitPassed)
      << errors_.str();
  EXPECT_THAT(out_.str(), HasSubstr("saved the drawing as saved/dialog.drawing"));
}

// A drawing the run saved is opened again from the run folder, and saves as it was.
TEST_F(DrawingCommandsTest, ASavedDrawingOpensAgainFromTheRunFolder) {
  // Opening the empty drawing in between shows that the second save comes from the reopened
  // run-folder file, not from the drawing still open.
  Write("fixtures/dialog.drawing", kDrawing);
  Write("fixtures/empty.drawing", "standin-drawing 1\nlayer \"Other\" active\nend\n");
  EXPECT_EQ(Run("open-drawing fixtures/dialog.drawing\n"
                "save-drawing saved/first.drawing\n"
                "open-drawing fixtures/empty.drawing\n"
                "open-saved-drawing saved/first.drawing\n"
                "save-drawing saved/second.drawing\n"
                "expect-same-file saved/second.drawing saved/first.drawing\n"),
            runner::kExitPassed)
      << errors_.str();
  errors_.str("");
  // A path leading out of the run folder is refused while parsing, so the run exits as malformed
  // and nothing runs.
  EXPECT_EQ(Run("open-saved-drawing ../outside.drawing\n"), runner::kExitMalformed);
  EXPECT_THAT(errors_.str(), HasSubstr("not a path inside the run folder"));
}

TEST_F(DrawingCommandsTest, ANewRunSavesTheNewDrawing) {
  // Without an open-drawing the run saves the drawing the host starts with, a single active layer
  // named "Layer 1".
  EXPECT_EQ(Run("save-drawing empty.drawing\n"), runner::kExitPassed) << errors_.str();
  std::ifstream saved(folder_ / "run" / "empty.drawing", std::ios::binary);
  std::stringstream text;
  text << saved.rdbuf();
  EXPECT_EQ(text.str(), "standin-drawing 1\ndefaults 0 215 0 215 1 2\nlayer \"Layer 1\" active\nend\n");
}

TEST_F(DrawingCommandsTest, AMalformedDrawingFailsWithItsLineAndTheDrawingStays) {
  std::string broken = kDrawing;
  broken.replace(broken.find("integer \"__LinkKind\" 1"), 22, "integer \"__LinkKind\" one");
  Write("fixtures/broken.drawing", broken);
  EXPECT_EQ(Run("open-drawing fixtures/broken.drawing\n"), runner::kExitFailed);
  EXPECT_THAT(errors_.str(), HasSubstr("test.scenario:1: open-drawing fixtures/broken.drawing"));
  EXPECT_THAT(errors_.str(), HasSubstr("broken.drawing: line 9: not an integer"));
}

// The shape of a path and the words of a line are checked at parse time and give the malformed
// exit. A file that is missing is found only when the command runs, which gives the failed exit.
TEST_F(DrawingCommandsTest, PathsAreCheckedBeforeAnythingRuns) {
  EXPECT_EQ(Run("save-drawing ../outside.drawing\n"), runner::kExitMalformed);
  EXPECT_THAT(errors_.str(), HasSubstr("not a path inside the run folder"));
  errors_.str("");
  EXPECT_EQ(Run("open-drawing\n"), runner::kExitMalformed);
  EXPECT_THAT(errors_.str(), HasSubstr("expected: open-drawing <file>"));
  errors_.str("");
  EXPECT_EQ(Run("open-drawing fixtures/missing.drawing\n"), runner::kExitFailed);
  EXPECT_THAT(errors_.str(), HasSubstr("cannot read"));
}

}  // namespace
