#pragma once
// FormwrightLibrary's layout export and import, driven as Planora drives them: a
// drawing of the stand-in host, the file dialog answered with files of the run
// folder, and every alert recorded. Layout settings are put on a layer, and read back
// from it, by the test's own copy of the layout model, called as a module would call it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "Source/tests/LibraryFixture.h"
#include "planora/standin/ScriptedAlerts.h"

// A parametric object of the active layer as the tests look at it.
struct LayerObject {
  std::string kind;
  double x = 0;
  double y = 0;
  // The two points of an object placed by two points.
  double startX = 0, startY = 0, endX = 0, endY = 0;
  bool selected = false;
  // Every parameter as text, by name.
  std::map<std::string, std::string> parameters;
};

void PrintTo(const LayerObject& object, std::ostream* out);

class XMLLayoutTest : public FormwrightLibraryTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fixture file of the XML tests' folder, Source/XMLSerializator/tests/xml.
  static std::filesystem::path Fixture(const std::string& name);
  static std::string FixtureText(const std::string& name);

  void OpenDrawing(const std::string& text);
  // The drawing's formats and an empty active layer of the given name.
  void OpenEmptyDrawing(const std::string& layerName = "Dialog", const std::string& formats = "");
  std::string SavedDrawing();

  // Stores on the active layer the settings of a new layout as fill leaves them.
  void StoreLayoutData(const std::function<void(Formwright::CLayoutData&)>& fill);
  // Every setting of the active layer's layout, table and variable, one per line.
  std::string DescribeLayoutData();

  // The parametric objects among the active layer's members, in order.
  std::vector<LayerObject> ActiveLayerObjects();

  void RunRoutine(int32_t routine);
  // Runs the export with the save dialog choosing that file of the run folder; the
  // file's bytes afterwards, or nothing when there is none.
  std::optional<std::string> ExportTo(const std::string& runPath);
  // Runs the import with the open dialog choosing that file of the run folder.
  void ImportFrom(const std::string& runPath);
  void WriteRunFile(const std::string& runPath, const std::string& bytes);
  std::string RunPath(const std::string& runPath) const { return (RunFolder() / runPath).string(); }

  const std::vector<standin::ShownAlert>& Alerts() { return host_.Alerts().Shown(); }

  // Runs work with the test's own framework set up as for a module call; whatever it
  // takes from Planora must be given back before it ends.
  void AsModuleCall(const std::function<void()>& work);

  // What shows that the drawing's layout has not settled, in words; empty when it has:
  // two controls of the active layer share an ID, a reset changes the drawing, or its
  // export imported into a new drawing (defining those formats) exports to other bytes.
  // Needs FormwrightControl loaded, and leaves the new drawing open
  // (SettledLayoutCheck.cpp).
  std::string WhatIsUnsettled(const std::string& formats = "");
};

// An alert as the tests compare it.
struct AlertSeen {
  standin::AlertKind kind;
  std::string text;
  std::string advice;
  bool operator==(const AlertSeen& other) const {
    return kind == other.kind && text == other.text && advice == other.advice;
  }
};
std::vector<AlertSeen> Seen(const std::vector<standin::ShownAlert>& alerts);
void PrintTo(const AlertSeen& alert, std::ostream* out);

// The library's texts, as its string lists hold them.
inline constexpr const char* kExportDone = "The layout was exported.";
inline constexpr const char* kExportFailed = "The layout could not be exported to ";
inline constexpr const char* kFileRefused = "The chosen file cannot be written: ";
inline constexpr const char* kImportDone = "The layout was imported.";
inline constexpr const char* kImportFailed = "The layout could not be imported from ";
inline constexpr const char* kImportNotALayout =
    "The file holds no Formwright layout. Choose an XML file exported by Formwright, or a PlanoScript file "
    "exported with its layout.";
inline constexpr const char* kImportNotXML = "The file is not well-formed XML.";
inline constexpr const char* kImportUnreadable = "The file could not be read.";
