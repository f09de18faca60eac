/*
 * Gives each export test a fresh run folder per process, a fixed clock and the texts the export
 * loads, and undoes these in TearDown. Place turns a spec into a placed control whose UUID is its
 * name in braces, so right and below links can name their target. Export queues the answer to the
 * file chooser before the exporter runs, because the exporter asks for the file during the run.
 * The layout is loaded as a tree from the active layer. The remaining helpers read back the
 * written files, the host's file log and the alerts shown.
 */
#include "Source/PLSExporter/tests/PLSExportFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/UI/LayoutDataAlerts.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Tools/Clock.h"
#include "Source/LibraryTexts.h"
#include "Source/PLSExporter/CExportPLSScript.h"
#include "Source/PLSExporter/tests/ServedTexts.h"
#include "planora/standin/Files.h"
#include "planora/standin/tests/TestFolder.h"

namespace pls_test {

namespace {

using namespace Formwright;

// Holds the clock SetUp replaced, so TearDown can restore it. It is a single slot, so at most one
// fixture may have the clock pinned at a time.
PNFC::Tools::ClockFunction gSavedClock = nullptr;

// A fixed time, so anything the export stamps with the clock comes out the same on every run.
PNFC::Tools::SClockTime PinnedClock() {
  PNFC::Tools::SClockTime time;
  time.secondsSince1970 = 1772546737;
  time.year = 2026;
  time.month = 3;
  time.day = 3;
  time.hour = 14;
  time.minute = 5;
  time.second = 37;
  return time;
}

}  // namespace

// An empty name gives an empty string, meaning no link; otherwise the name is wrapped in braces,
// so "B" becomes "{B}". Place uses this for both a control's own UUID and its link targets, which
// is how below = "B" reaches the control named B.
std::string UUIDOf(const char* name) { return *name == '\0' ? std::string() : "{" + std::string(name) + "}"; }

// Each case gives two string lists one ID, through an arrange step and the part of the alert
// expected for it.
std::vector<SLayoutCase> StringListsOfOneIDCases() {
  return {
      {"two tables",
       [](CLayoutData& layout) {
         layout.SetTables({{.ID = 300, .Name = "Units", .Strings = {{"mm", "kMM"}}},
                           {.ID = 300, .Name = "Sizes", .Strings = {{"big", "kBig"}}}});
       },
       "its table \"Units\" and its table \"Sizes\" have the one ID 300"},
      {"a table with the dialog's ID",
       [](CLayoutData& layout) {
         layout.SetTables({{.ID = 11000, .Name = "Units", .Strings = {{"mm", "kMM"}}}});
       },
       "its text list and its table \"Units\" have the one ID 11000"},
      // Every two lists are compared, not neighbours alone: the help list lies between.
      {"a table with the dialog's ID past the help list",
       [](CLayoutData& layout) {
         layout.HelpStrsInTable = true;
         layout.SetTables({{.ID = 11000, .Name = "Units", .Strings = {{"mm", "kMM"}}}});
       },
       "its text list and its table \"Units\" have the one ID 11000"},
  };
}

void PLSExportTest::SetUp() {
  LayerOfControlsTest::SetUp();
  // Serves the texts the export loads by list and index. Any other index is not served by this
  // call.
  ServeTexts(host_, {{12000, 4, kFileRefusedText},
                     {12000, 35, model_test::kDefaultControlName},
                     {12000, 38, model_test::kDefaultDialogTitle},
                     {12000, 43, kChooserTitle},
                     {12001, 3, kExportFailedText}});
  // SetClock returns the clock it replaces, which TearDown puts back.
  gSavedClock = PNFC::Tools::SetClock(&PinnedClock);
  // The process and the test in the name: the temporary folder is shared with every
  // other run on the machine, and tests of one name run at the same time.
  folder_ = TestFolder("formwright-pls-" + std::to_string(::getpid()));
  // Clears whatever an earlier run with the same process ID left behind before creating the folder
  // afresh.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  host_.SetRunFolder(folder_);
}

void PLSExportTest::TearDown() {
  PNFC::Tools::SetClock(gSavedClock);
  std::filesystem::remove_all(folder_);
  LayerOfControlsTest::TearDown();
}

Planora::HostHandle PLSExportTest::Place(const SControlSpec& control) {
  // The strings are kept in locals because only their c_str pointers go into PlaceControl, and
  // those pointers must stay valid for the whole call.
  const std::string uuid = UUIDOf(control.name);
  const std::string right = UUIDOf(control.right);
  const std::string below = UUIDOf(control.below);
  const Planora::HostHandle made = PlaceControl({.name = control.name,
                                                 .id = control.id,
                                                 .uuid = uuid.c_str(),
                                                 .x = control.x,
                                                 .y = control.y,
                                                 .drawWidth = control.drawWidth,
                                                 .drawHeight = control.drawHeight,
                                                 .type = control.type,
                                                 .rightUUID = right.c_str(),
                                                 .bottomUUID = below.c_str()});
  // Parameters are set after the control exists, in the order listed.
  for (const auto& [index, value] : control.parameters) SetParameter(made, index, value);
  return made;
}

void PLSExportTest::Place(const std::vector<SControlSpec>& controls) {
  for (const SControlSpec& control : controls) Place(control);
}

// The spec names run C4, C5 and so on, with IDs from 4 and x stepping by 60. Each is right-linked
// to the next, and the last has no link. The given name travels in the control-name parameter, not
// in the spec name.
void PLSExportTest::PlaceRow(const std::vector<std::pair<const char*, const char*>>& typesAndNames) {
  constexpr int32_t kFirstID = 4;
  const auto link = [](std::size_t place) { return "C" + std::to_string(kFirstID + static_cast<int32_t>(place)); };
  for (std::size_t i = 0; i < typesAndNames.size(); ++i) {
    const std::string own = link(i);
    const std::string right = i + 1 < typesAndNames.size() ? link(i + 1) : std::string();
    Place({.type = typesAndNames[i].first,
           .name = own.c_str(),
           .id = kFirstID + static_cast<int32_t>(i),
           .x = 60.0 * static_cast<double>(i),
           .right = right.c_str(),
           .parameters = {{Formwright::kParamCtrlName, model_test::Text(typesAndNames[i].second)}}});
  }
}

void PLSExportTest::SaveLayout(const CLayoutData& layout) {
  // An ASSERT in a void helper returns only from this helper; the calling test keeps running.
  ASSERT_TRUE(layout.SaveToLayer(PNFC::PNObjects::GetActiveLayer()));
}

void PLSExportTest::ExpectEachRefused(const std::vector<SLayoutCase>& cases,
                                      const std::function<void(const std::string& alerted)>& expectRefused) {
  // Each case arranges a fresh layout with TablesAddToDlgRes cleared, saves it and then runs the
  // caller's check. The trace names the case on failure.
  for (const SLayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    CLayoutData layout;
    layout.TablesAddToDlgRes = false;
    c.arrange(layout);
    SaveLayout(layout);
    expectRefused(c.alerted);
  }
}

// Must be called before the export asks for a file. An empty optional queues a cancel instead of a
// file.
void PLSExportTest::AnswerChooser(const std::optional<std::filesystem::path>& chosen) {
  if (chosen)
    host_.FileChooser().QueueFile(*chosen);
  else
    host_.FileChooser().QueueCancel();
}

Formwright::SActiveLayout PLSExportTest::ActiveLayoutWithTree() {
  return Formwright::LoadActiveLayout(Formwright::ELayerReading::kTree, Formwright::UI::LayoutDataAlerts());
}

void PLSExportTest::Export(const std::optional<std::filesystem::path>& chosen) {
  AnswerChooser(chosen);
  const Formwright::SActiveLayout layout = ActiveLayoutWithTree();
  PLSExporter::CExportPLSScript exporter(layout);
  exporter.Export();
}

// The script and rez files share the name and differ only in extension. A missing file reads as a
// placeholder, so a comparison fails with readable text.
std::pair<std::string, std::string> PLSExportTest::ExportFiles(const std::string& name) {
  Export(folder_ / (name + ".pls"));
  return {ReadFile(folder_ / (name + ".pls")).value_or("<no script>"),
          ReadFile(folder_ / (name + ".r")).value_or("<no rez>")};
}

// Opened in binary so the bytes, line endings included, arrive unchanged. Returns nullopt when the
// file cannot be opened.
std::optional<std::string> PLSExportTest::ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Flattens the file log into "option N", "open path" and "close path" entries in log order; other
// kinds are skipped. flags.at(0) throws if an option event carries no flags.
std::vector<std::string> PLSExportTest::OpensAndOptions() {
  std::vector<std::string> events;
  for (const standin::FileEvent& event : host_.Files().Log()) {
    if (event.kind == standin::FileEvent::Kind::kSetOption)
      events.push_back("option " + std::to_string(event.flags.at(0)));
    if (event.kind == standin::FileEvent::Kind::kOpenText) events.push_back("open " + event.path);
    if (event.kind == standin::FileEvent::Kind::kClose) events.push_back("close " + event.path);
  }
  return events;
}

// Creates or overwrites the file with the text "kept".
void PLSExportTest::Touch(const std::filesystem::path& path) { std::ofstream(path) << "kept"; }

// Keeps only critical alerts, in the order shown. The list itself is not cleared.
std::vector<std::string> PLSExportTest::CriticalAlerts() {
  std::vector<std::string> texts;
  for (const model_test::ShownAlert& alert : model_test::ShownAlerts())
    if (alert.kind == "critical") texts.push_back(alert.text);
  return texts;
}

// Spells a path as an absolute, lexically normalised string, so it can be compared with the path
// an alert names.
std::string PLSExportTest::FullPath(const std::filesystem::path& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

void PLSExportTest::ExpectExportFailed(const std::filesystem::path& failed,
                                       const std::optional<std::filesystem::path>& emptied) {
  // Exactly one alert is expected. Its advice is empty when no file was emptied.
  ASSERT_EQ(model_test::ShownAlerts().size(), 1u);
  EXPECT_EQ(model_test::ShownAlerts().front().text, kExportFailedText + FullPath(failed));
  EXPECT_EQ(model_test::ShownAlerts().front().advice,
            emptied ? Formwright::LibraryTexts::kExportEmptied + FullPath(*emptied) : std::string());
}

std::vector<std::string> LinesHolding(const std::string& text, const std::string& part) {
  std::vector<std::string> found;
  std::string::size_type start = 0;
  // Splits on '\n' only, so a '\r' stays in the line. A final newline yields no empty last line
  // because the loop stops at the text's end.
  while (start < text.size()) {
    std::string::size_type end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find(part) != std::string::npos) found.push_back(line);
    start = end + 1;
  }
  return found;
}

void OneControlExportTest::LayOut(const std::vector<std::pair<int32_t, model_test::FieldData>>& parameters) {
  // The single control is a static text "Text" with ID 5, which the refusal alerts name.
  Place({.type = "kStaticText", .name = "Text", .id = 5, .parameters = parameters});
}

void OneControlExportTest::ExpectRefused(const std::string& part) {
  Export(RunFolder() / "Dialog.pls");
  EXPECT_THAT(FilesWritten(), ::testing::IsEmpty());
  EXPECT_THAT(CriticalAlerts(), ::testing::ElementsAre(::testing::HasSubstr(part)));
  // Clears the shown alerts so a later call in the same test starts from none.
  model_test::ShownAlerts().clear();
}

}  // namespace pls_test
