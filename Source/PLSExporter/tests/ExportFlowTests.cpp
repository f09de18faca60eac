// The export's dealings with Planora: the file chooser and its settings, the two files
// made from the one chosen, the files Planora refuses, a cancelled chooser, a file that
// cannot be opened, a folder that does not exist yet, a name the Rez source includes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/tests/ModelTestHost.h"
#include "Source/PLSExporter/tests/PLSExportFixture.h"
#include "planora/standin/Files.h"

namespace pls_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ExportFlowTest : public PLSExportTest {
 protected:
  void SetUp() override {
    PLSExportTest::SetUp();
    Place({.type = "kPushButton", .name = "Ok2", .id = 7});
    Formwright::CLayoutData layout;
    layout.Name = "Flow";
    SaveLayout(layout);
  }
};

TEST_F(ExportFlowTest, ChooserIsSetUpAndBothFilesAreWrittenFromTheOneChosen) {
  Export(RunFolder() / "Chosen.txt");

  ASSERT_EQ(host_.FileChooser().Dialogs().size(), 1u);
  const standin::ChooserDialog& dialog = host_.FileChooser().Dialogs().front();
  EXPECT_TRUE(dialog.forSaving);
  EXPECT_EQ(dialog.settings.title, kChooserTitle);
  ASSERT_EQ(dialog.settings.filters.size(), 1u);
  EXPECT_EQ(dialog.settings.filters[0].extensions, "pls;px");
  EXPECT_EQ(dialog.settings.filters[0].label, "PlanoScript Files");
  EXPECT_EQ(dialog.settings.defaultName, "Flow");
  EXPECT_EQ(dialog.settings.defaultExtension, "pls");
  // Title, the filter of several extensions, default name and extension, then the save dialog.
  EXPECT_THAT(dialog.settings.operations, ElementsAre(3, 16, 5, 6, 21));

  // Both files open before either is written, the script first; each file given the
  // setting 1 first.
  EXPECT_THAT(OpensAndOptions(), ElementsAre("option 1", "open Chosen.pls", "option 1", "open Chosen.r",
                                             "close Chosen.pls", "close Chosen.r"));
  const std::string rez = ReadFile(RunFolder() / "Chosen.r").value_or("");
  EXPECT_NE(rez.find("read 'TEXT' (11000, \"Flow\")\t\t\t\t\t\"Chosen.pls\";\n"), std::string::npos);
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
}

TEST_F(ExportFlowTest, CancelledChooserWritesAndShowsNothing) {
  Export(std::nullopt);
  EXPECT_THAT(FilesWritten(), IsEmpty());
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
}

struct RefusedFileCase {
  const char* title;
  bool scriptRefused;
  bool rezRefused;
  const char* named;  // the file the alert names
};

void PrintTo(const RefusedFileCase& c, std::ostream* out) { *out << c.title; }

class RefusedFileTest : public ExportFlowTest, public ::testing::WithParamInterface<RefusedFileCase> {};

// A file that exists and has Planora's second state is not written over; neither file
// is written, and the alert names the script when both are refused.
TEST_P(RefusedFileTest, NothingIsWrittenAndTheFileIsNamed) {
  const RefusedFileCase& refusal = GetParam();
  for (const char* name : {"Locked.pls", "Locked.r"}) Touch(RunFolder() / name);
  host_.Files().SetSecondState(RunFolder() / "Locked.pls", refusal.scriptRefused);
  host_.Files().SetSecondState(RunFolder() / "Locked.r", refusal.rezRefused);

  Export(RunFolder() / "Locked.pls");

  EXPECT_THAT(FilesWritten(), IsEmpty());
  const std::string path = std::filesystem::absolute(RunFolder() / refusal.named).lexically_normal().string();
  EXPECT_THAT(CriticalAlerts(), ElementsAre(std::string(kFileRefusedText) + path));
  EXPECT_EQ(ReadFile(RunFolder() / "Locked.pls"), "kept");
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFileTest,
                         ::testing::Values(RefusedFileCase{"Script", true, false, "Locked.pls"},
                                           RefusedFileCase{"Rez", false, true, "Locked.r"},
                                           RefusedFileCase{"Both", true, true, "Locked.pls"}),
                         [](const auto& info) { return std::string(info.param.title); });

// The second state alone, on a file that does not exist yet, refuses nothing.
TEST_F(ExportFlowTest, SecondStateOfAMissingFileRefusesNothing) {
  host_.Files().SetSecondState(RunFolder() / "New.pls", true);
  Export(RunFolder() / "New.pls");
  EXPECT_THAT(FilesWritten(), ElementsAre("New.pls", "New.r"));
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
}

// When either file cannot be opened, neither gets a line and the user is told which.
class UnopenedFileTest : public ExportFlowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnopenedFileTest, LeavesBothFilesWithoutALineAndIsNamed) {
  host_.Files().FailOpensOf(GetParam());
  Export(RunFolder() / "Dialog.pls");
  for (const standin::FileEvent& event : host_.Files().Log())
    EXPECT_NE(event.kind, standin::FileEvent::Kind::kWriteLine) << event.path;
  EXPECT_FALSE(std::filesystem::exists(RunFolder() / GetParam()));
  const std::string path = std::filesystem::absolute(RunFolder() / GetParam()).lexically_normal().string();
  EXPECT_THAT(CriticalAlerts(), ElementsAre(std::string(kExportFailedText) + path));
}

INSTANTIATE_TEST_SUITE_P(Files, UnopenedFileTest, ::testing::Values("Dialog.pls", "Dialog.r"),
                         [](const auto& info) { return info.param == std::string("Dialog.pls") ? "Script" : "Rez"; });

// Opening a file empties it. A folder standing at the Rez source's name is found before
// either file is opened: the script the user had stays as it was.
TEST_F(ExportFlowTest, AFolderAtTheRezSourcesNameLeavesBothFilesAsTheyWere) {
  Touch(RunFolder() / "Dialog.pls");
  std::filesystem::create_directory(RunFolder() / "Dialog.r");

  Export(RunFolder() / "Dialog.pls");

  EXPECT_THAT(FilesWritten(), IsEmpty());
  EXPECT_EQ(ReadFile(RunFolder() / "Dialog.pls"), "kept");
  ExpectExportFailed(RunFolder() / "Dialog.r");
}

// What Planora cannot tell beforehand still leaves the file opened first empty: the
// alert names it beside the file that could not be opened.
TEST_F(ExportFlowTest, AFileThatCannotBeOpenedAfterTheOtherNamesTheFileLeftEmpty) {
  Touch(RunFolder() / "Dialog.pls");
  host_.Files().FailOpensOf("Dialog.r");

  Export(RunFolder() / "Dialog.pls");

  EXPECT_EQ(ReadFile(RunFolder() / "Dialog.pls"), "");
  ExpectExportFailed(RunFolder() / "Dialog.r", RunFolder() / "Dialog.pls");
}

// The Rez source includes MacTypes.r and QGRsrc.r: under either name (letter case aside,
// as Windows compares names) it would include itself, and replace the file it means.
TEST_F(ExportFlowTest, ARezSourceNamedAsAFileItIncludesIsRefused) {
  for (const char* name : {"QGRsrc", "mactypes", "QGRSRC"}) {
    SCOPED_TRACE(name);
    Touch(RunFolder() / (std::string(name) + ".r"));
    Export(RunFolder() / (std::string(name) + ".pls"));
    EXPECT_THAT(FilesWritten(), IsEmpty());
    EXPECT_EQ(ReadFile(RunFolder() / (std::string(name) + ".r")), "kept");
    EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("the Rez source would be the file \"" + std::string(name) +
                                                        ".r\", which the generated code includes for its own.")));
    model_test::ShownAlerts().clear();
    std::filesystem::remove(RunFolder() / (std::string(name) + ".r"));
  }

  // Without the includes, the name is a name like any other.
  Formwright::CLayoutData layout;
  layout.Name = "Flow";
  layout.SetExportResourcesInR(false);
  SaveLayout(layout);
  Export(RunFolder() / "QGRsrc.pls");
  EXPECT_THAT(FilesWritten(), ElementsAre("QGRsrc.pls", "QGRsrc.r"));
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
}

// Without Planora's XML service there is no document: its comment line stands alone.
TEST_F(ExportFlowTest, LayoutXMLThatCannotBeMadeLeavesItsCommentAlone) {
  host_.Interfaces().Refuse(Planora::IID_IHostXMLDocument);
  Export(RunFolder() / "Dialog.pls");
  const std::string script = ReadFile(RunFolder() / "Dialog.pls").value_or("");
  const std::string ending = "END;\nRUN( Flow );\n\n{XML defintion of the layout}\n";
  ASSERT_GE(script.size(), ending.size());
  EXPECT_EQ(script.substr(script.size() - ending.size()), ending);
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
}

TEST_F(ExportFlowTest, MissingFolderIsMade) {
  Export(RunFolder() / "new" / "folder" / "Dialog.pls");
  EXPECT_THAT(FilesWritten(), ElementsAre("new/folder/Dialog.pls", "new/folder/Dialog.r"));
}

}  // namespace
}  // namespace pls_test
