#pragma once
// Layouts laid out on the stand-in's active layer as the export meets them, and the
// export run in this process, so that a test can pin the clock and read what was
// written: the files in a run folder of the test's own, the chooser's settings, the
// alerts shown.
//
// The clock is pinned at 3 March 2026, 14:05:37; the stand-in's string lists 12000 and
// 12001 answer the entries the export and the model ask for with texts of the tests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "Source/ActiveLayout.h"

namespace pls_test {

inline constexpr const char* kFileRefusedText = "Cannot write the file ";
inline constexpr const char* kExportFailedText = "Could not export to ";
inline constexpr const char* kChooserTitle = "Export PlanoScript";

// One control as a test places it. Neighbours are named by their names: a control's
// UUID is its name in braces.
struct SControlSpec {
  const char* type;
  const char* name;
  int32_t id;
  double x = 0;
  double y = 0;
  int32_t drawWidth = 40;
  int32_t drawHeight = 20;
  const char* right = "";
  const char* below = "";
  std::vector<std::pair<int32_t, model_test::FieldData>> parameters = {};
};

// The UUID the fixtures give the control of that name.
std::string UUIDOf(const char* name);

// Layout settings the export refuses, and the part of the alert that says why.
struct SLayoutCase {
  const char* what;
  std::function<void(Formwright::CLayoutData&)> arrange;
  const char* alerted;
};

// Two string lists of one resource ID, which the script and the C++ export alike refuse
// naming both: two tables, and a table with the dialog's own ID.
std::vector<SLayoutCase> StringListsOfOneIDCases();

class PLSExportTest : public objects_test::LayerOfControlsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  Planora::HostHandle Place(const SControlSpec& control);
  void Place(const std::vector<SControlSpec>& controls);
  // A row of controls of the types and names given, with the IDs 4, 5, ..., each the
  // right neighbour of the one before, so the script creates them all. The links name
  // the controls by ID: names that differ in letter case alone would be one UUID.
  void PlaceRow(const std::vector<std::pair<const char*, const char*>>& typesAndNames);
  // Stores the settings on the active layer as the layout's own.
  void SaveLayout(const Formwright::CLayoutData& layout);
  // For each case, its settings, with tables kept apart from the dialog's list, stored as
  // the layout's own; then the refusal expected, given the part its alert holds.
  void ExpectEachRefused(const std::vector<SLayoutCase>& cases,
                         const std::function<void(const std::string& alerted)>& expectRefused);

  // The file chooser answers path to the export that runs next (a cancel for nothing).
  void AnswerChooser(const std::optional<std::filesystem::path>& chosen);
  // The active layer's layout and control tree, read as the export routines read them.
  static Formwright::SActiveLayout ActiveLayoutWithTree();
  // Runs the export with the chooser answering path (a cancel for nothing).
  void Export(const std::optional<std::filesystem::path>& chosen);
  // Exports to <run>/<name>.pls and .r and answers the two files' texts.
  std::pair<std::string, std::string> ExportFiles(const std::string& name = "Dialog");

  std::filesystem::path RunFolder() const { return folder_; }
  static std::optional<std::string> ReadFile(const std::filesystem::path& path);
  // The files the export opened for writing, relative to the run folder.
  std::vector<std::string> FilesWritten() { return host_.Files().OpenedForWriting(); }
  // The kinds of file events, with the option's value, as "option 1", "open Flow.pls", ...
  std::vector<std::string> OpensAndOptions();
  // A file that was there before the export.
  static void Touch(const std::filesystem::path& path);
  // The texts of the critical alerts shown.
  static std::vector<std::string> CriticalAlerts();
  // The file's full path, as alerts name it.
  static std::string FullPath(const std::filesystem::path& path);
  // The one alert shown: the export could not write the file failed, and left the file
  // emptied empty when one is given.
  static void ExpectExportFailed(const std::filesystem::path& failed,
                                 const std::optional<std::filesystem::path>& emptied = std::nullopt);

 private:
  std::filesystem::path folder_;
};

// One static text "Text", ID 5, with the parameters given, for the tests of what the
// export refuses.
class OneControlExportTest : public PLSExportTest {
 protected:
  void LayOut(const std::vector<std::pair<int32_t, model_test::FieldData>>& parameters = {});
  // The export is refused with one alert holding the part, and nothing is written; the
  // alerts shown are forgotten for the next export.
  void ExpectRefused(const std::string& part);
};

// The lines of a text that hold the part.
std::vector<std::string> LinesHolding(const std::string& text, const std::string& part);

}  // namespace pls_test
