// The export's dealings with Planora: the file chooser and its settings, the header
// and source made from the one chosen file, the files Planora refuses, a cancelled
// chooser, a file that cannot be opened, a folder that does not exist yet, a path too
// long for an alert, a name the source includes, and the layout's default name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Source/LibraryTexts.h"
#include "Source/PNFCExporter/tests/CPPExportFixture.h"
#include "planora/standin/Files.h"
#include "planora/standin/tests/CaseNames.h"

namespace cpp_test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class CPPExportFlowTest : public CPPExportTest {
 protected:
  void SetUp() override {
    CPPExportTest::SetUp();
    Place({.type = "kPushButton", .name = "Ok2", .id = 7});
    Formwright::CLayoutData layout;
    layout.Name = "Flow";
    SaveLayout(layout);
  }
};

TEST_F(CPPExportFlowTest, ChooserIsSetUpAndBothFilesAreWrittenFromTheOneChosen) {
  ExportCPP(RunFolder() / "Chosen.txt");

  ASSERT_EQ(host_.FileChooser().Dialogs().size(), 1u);
  const standin::ChooserDialog& dialog = host_.FileChooser().Dialogs().front();
  EXPECT_TRUE(dialog.forSaving);
  EXPECT_EQ(dialog.settings.title, kChooserTitle);
  ASSERT_EQ(dialog.settings.filters.size(), 1u);
  EXPECT_EQ(dialog.settings.filters[0].extensions, "cpp");
  EXPECT_EQ(dialog.settings.filters[0].label, "C++ File");
  EXPECT_EQ(dialog.settings.defaultName, "Flow");
  EXPECT_EQ(dialog.settings.defaultExtension, "cpp");
  // Title, the filter of one extension, default name and extension, then the save dialog.
  EXPECT_THAT(dialog.settings.operations, ElementsAre(3, 17, 5, 6, 21));

  // Both files open before either is written, the header first; each file given the
  // setting 1 first.
  EXPECT_THAT(OpensAndOptions(), ElementsAre("option 1", "open Chosen.h", "option 1", "open Chosen.cpp",
                                             "close Chosen.h", "close Chosen.cpp"));
  const std::string source = ReadFile(RunFolder() / "Chosen.cpp").value_or("");
  EXPECT_THAT(LinesHolding(source, "#include"),
              ElementsAre("#include \"StdAfx.h\"", "#include \"Chosen.h\"", "#include \"PluginResource.h\""));
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
}

// A layout without a name is "dlg": the chooser offers dlg, the class is Cdlg and the
// source includes the header written beside it.
TEST_F(CPPExportFlowTest, LayoutWithoutANameWritesDlg) {
  SaveLayout(Formwright::CLayoutData());
  ExportCPP(RunFolder() / "dlg.cpp");
  EXPECT_EQ(host_.FileChooser().Dialogs().front().settings.defaultName, "dlg");
  EXPECT_THAT(FilesWritten(), ElementsAre("dlg.h", "dlg.cpp"));
  const std::string header = ReadFile(RunFolder() / "dlg.h").value_or("");
  const std::string source = ReadFile(RunFolder() / "dlg.cpp").value_or("");
  EXPECT_THAT(LinesHolding(header, "class"), ElementsAre("class Cdlg : public PNDialog"));
  EXPECT_THAT(LinesHolding(source, "#include \"dlg"), ElementsAre("#include \"dlg.h\""));
  EXPECT_THAT(LinesHolding(source, "Cdlg::Cdlg"), ElementsAre("Cdlg::Cdlg()"));
}

TEST_F(CPPExportFlowTest, CancelledChooserWritesAndShowsNothing) {
  ExportCPP(std::nullopt);
  EXPECT_THAT(FilesWritten(), IsEmpty());
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
}

struct RefusalCase {
  const char* title;
  bool sourceRefused;
  bool headerRefused;
  const char* named;  // the file the alert names
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.title; }

class RefusedCPPFileTest : public CPPExportFlowTest, public ::testing::WithParamInterface<RefusalCase> {};

// A file that exists and has Planora's second state is not written over; neither file
// is written, even when only the header is refused, and the source is named first.
TEST_P(RefusedCPPFileTest, NothingIsWrittenAndTheFileIsNamed) {
  const RefusalCase& refusal = GetParam();
  for (const char* name : {"Locked.cpp", "Locked.h"}) Touch(RunFolder() / name);
  host_.Files().SetSecondState(RunFolder() / "Locked.cpp", refusal.sourceRefused);
  host_.Files().SetSecondState(RunFolder() / "Locked.h", refusal.headerRefused);

  ExportCPP(RunFolder() / "Locked.cpp");

  EXPECT_THAT(FilesWritten(), IsEmpty());
  const std::string path = std::filesystem::absolute(RunFolder() / refusal.named).lexically_normal().string();
  EXPECT_THAT(CriticalAlerts(), ElementsAre(std::string(pls_test::kFileRefusedText) + path));
  EXPECT_EQ(ReadFile(RunFolder() / "Locked.cpp"), "kept");
  EXPECT_EQ(ReadFile(RunFolder() / "Locked.h"), "kept");
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedCPPFileTest,
                         ::testing::Values(RefusalCase{"Source", true, false, "Locked.cpp"},
                                           RefusalCase{"Header", false, true, "Locked.h"},
                                           RefusalCase{"Both", true, true, "Locked.cpp"}),
                         [](const auto& info) { return std::string(info.param.title); });

// When either file cannot be opened, neither gets a line and the user is told which:
// a failed export never looks like a successful one.
class UnopenedCPPFileTest : public CPPExportFlowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnopenedCPPFileTest, LeavesBothFilesWithoutALineAndIsNamed) {
  host_.Files().FailOpensOf(GetParam());
  ExportCPP(RunFolder() / "Dialog.cpp");
  for (const standin::FileEvent& event : host_.Files().Log())
    EXPECT_NE(event.kind, standin::FileEvent::Kind::kWriteLine) << event.path;
  EXPECT_FALSE(std::filesystem::exists(RunFolder() / GetParam()));
  const std::string path = std::filesystem::absolute(RunFolder() / GetParam()).lexically_normal().string();
  EXPECT_THAT(CriticalAlerts(), ElementsAre(std::string(pls_test::kExportFailedText) + path));
}

INSTANTIATE_TEST_SUITE_P(Files, UnopenedCPPFileTest, ::testing::Values("Dialog.h", "Dialog.cpp"),
                         [](const auto& info) { return info.param == std::string("Dialog.h") ? "Header" : "Source"; });

// Opening a file empties it. A folder standing at the source's name, or a folder that
// cannot be made, is found before either file is opened: the header the user had stays
// as it was.
TEST_F(CPPExportFlowTest, AFolderAtTheSourcesNameLeavesBothFilesAsTheyWere) {
  Touch(RunFolder() / "Dialog.h");
  std::filesystem::create_directory(RunFolder() / "Dialog.cpp");

  ExportCPP(RunFolder() / "Dialog.cpp");

  EXPECT_THAT(FilesWritten(), IsEmpty());
  EXPECT_EQ(ReadFile(RunFolder() / "Dialog.h"), "kept");
  ExpectExportFailed(RunFolder() / "Dialog.cpp");
}

// The folder the user chose is made when it is not there yet, as the script export makes
// its own: both files are written into it.
TEST_F(CPPExportFlowTest, MissingFolderIsMade) {
  ExportCPP(RunFolder() / "new" / "folder" / "Dialog.cpp");
  EXPECT_THAT(FilesWritten(), ElementsAre("new/folder/Dialog.h", "new/folder/Dialog.cpp"));
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
}

TEST_F(CPPExportFlowTest, AFolderThatCannotBeMadeOpensNeitherFile) {
  Touch(RunFolder() / "taken");
  ExportCPP(RunFolder() / "taken" / "Dialog.cpp");
  EXPECT_THAT(OpensAndOptions(), IsEmpty());
  ExpectExportFailed(RunFolder() / "taken" / "Dialog.h");
}

// What Planora cannot tell beforehand still leaves the file opened first empty: the
// alert names it beside the file that could not be opened.
TEST_F(CPPExportFlowTest, AFileThatCannotBeOpenedAfterTheOtherNamesTheFileLeftEmpty) {
  Touch(RunFolder() / "Dialog.h");
  host_.Files().FailOpensOf("Dialog.cpp");

  ExportCPP(RunFolder() / "Dialog.cpp");

  EXPECT_EQ(ReadFile(RunFolder() / "Dialog.h"), "");
  ExpectExportFailed(RunFolder() / "Dialog.cpp", RunFolder() / "Dialog.h");
}

// Planora shows 255 bytes of an alert: a path longer than that loses its folders from
// the first, never its end, so the user still tells the source that could not be
// written from the header left empty.
TEST_F(CPPExportFlowTest, AlertsOnLongPathsShowWhichFileIsMeant) {
  // Folders of 20 letters until the alert's words and the path pass 255 bytes, by
  // less than 20: a path Windows still takes without its long form.
  std::filesystem::path folder = RunFolder();
  for (char letter = 'a'; (pls_test::kExportFailedText + FullPath(folder / "Dialog.cpp")).size() <= 255; ++letter)
    folder /= std::string(20, letter);
  std::filesystem::create_directories(folder);
  Touch(folder / "Dialog.h");
  host_.Files().FailOpensOf("Dialog.cpp");

  ExportCPP(folder / "Dialog.cpp");

  ASSERT_EQ(model_test::ShownAlerts().size(), 1u);
  const std::string& text = model_test::ShownAlerts().front().text;
  const std::string& advice = model_test::ShownAlerts().front().advice;
  const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
  const std::string end = separator + folder.filename().string() + separator + "Dialog";
  EXPECT_THAT(text, StartsWith(std::string(pls_test::kExportFailedText) + "..." + separator));
  EXPECT_THAT(text, EndsWith(end + ".cpp"));
  EXPECT_LE(text.size(), 255u);
  EXPECT_THAT(advice, StartsWith(std::string(Formwright::LibraryTexts::kExportEmptied) + "..." + separator));
  EXPECT_THAT(advice, EndsWith(end + ".h"));
  EXPECT_LE(advice.size(), 255u);
}

// The source includes StdAfx.h and PluginResource.h besides its header: a header of
// either name (letter case aside, as Windows compares names) would replace the
// project's own file, and the source would include itself.
class IncludedHeaderNameTest : public CPPExportFlowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IncludedHeaderNameTest, IsRefusedAndTheFileIsKept) {
  const std::string name = GetParam();
  Touch(RunFolder() / (name + ".h"));

  ExportCPP(RunFolder() / (name + ".cpp"));

  EXPECT_THAT(FilesWritten(), IsEmpty());
  EXPECT_EQ(ReadFile(RunFolder() / (name + ".h")), "kept");
  EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("the C++ class's header would be the file \"" + name +
                                                      ".h\", which the generated code includes for its own.")));
}

INSTANTIATE_TEST_SUITE_P(Names, IncludedHeaderNameTest, ::testing::Values("StdAfx", "stdafx", "PLUGINRESOURCE"),
                         CaseNamedByItself());

}  // namespace
}  // namespace cpp_test
