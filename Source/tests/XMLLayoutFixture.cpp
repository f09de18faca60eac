#include "Source/tests/XMLLayoutFixture.h"

#include <sstream>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Tools/ByteOrder.h"
#include "planora/standin/DrawingFile.h"

namespace {

// Copies exactly GetLength() characters from the buffer, so the result does not rely on a
// terminating zero.
std::string Str(const TXString& text) {
  return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

// A text on one line: line breaks and tabs written as escapes, in quotes.
std::string Quoted(const TXString& text) {
  // A text of a, a line break and b comes out as "a\nb", with backslash and n as two characters,
  // so each setting stays on one line of DescribeLayoutData's output.
  std::string quoted = "\"";
  for (const char c : Str(text)) {
    if (c == '\n')
      quoted += "\\n";
    else if (c == '\r')
      quoted += "\\r";
    else if (c == '\t')
      quoted += "\\t";
    else
      quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

// Keeps only kind, text and advice of each shown alert, in the order shown, so matchers compare
// through AlertSeen::operator==.
std::vector<AlertSeen> Seen(const std::vector<standin::ShownAlert>& alerts) {
  std::vector<AlertSeen> seen;
  for (const standin::ShownAlert& alert : alerts) seen.push_back({alert.kind, alert.text, alert.advice});
  return seen;
}

// gtest picks these overloads by argument type to print values in failure messages.
void PrintTo(const AlertSeen& alert, std::ostream* out) {
  *out << standin::AlertKindName(alert.kind) << " \"" << alert.text << "\" \"" << alert.advice << "\"";
}

void PrintTo(const LayerObject& object, std::ostream* out) {
  *out << object.kind << " at " << object.x << ", " << object.y << " (" << object.parameters.size() << " parameters)";
}

void XMLLayoutTest::SetUp() {
  FormwrightLibraryTest::SetUp();
  // A fatal failure here keeps the test body from running against a library that did not
  // initialise.
  ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
}

void XMLLayoutTest::TearDown() {
  // EXPECT rather than ASSERT, so the base TearDown still runs when termination is not dispatched;
  // it runs in the reverse order of SetUp.
  EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
  FormwrightLibraryTest::TearDown();
}

std::filesystem::path XMLLayoutTest::Fixture(const std::string& name) {
  // FORMWRIGHT_XML_FIXTURES_DIR comes from the build as a compile definition.
  return std::filesystem::path(FORMWRIGHT_XML_FIXTURES_DIR) / name;
}

std::string XMLLayoutTest::FixtureText(const std::string& name) {
  const std::optional<std::string> text = ReadFile(Fixture(name));
  // A missing fixture is recorded as a failure and gives an empty text, so the test keeps running.
  EXPECT_TRUE(text.has_value()) << "no fixture " << Fixture(name);
  return text.value_or("");
}

void XMLLayoutTest::OpenDrawing(const std::string& text) {
  standin::OpenedDrawing opened = standin::OpenDrawing(text, host_.Handles(), host_.Settings().MajorVersion());
  // On a parse error the ASSERT returns here and leaves the host's drawing as it was.
  ASSERT_EQ(opened.error, "");
  host_.Drawing().ReplaceContent(std::move(opened.content));
}

void XMLLayoutTest::OpenEmptyDrawing(const std::string& layerName, const std::string& formats) {
  // With the defaults the text is "standin-drawing 1", then layer "Dialog" active, then end; any
  // formats text goes before the layer line.
  OpenDrawing("standin-drawing 1\n" + formats + "layer \"" + layerName + "\" active\nend\n");
}

std::string XMLLayoutTest::SavedDrawing() { return standin::SaveDrawing(host_.Drawing().Content()).text; }

void XMLLayoutTest::AsModuleCall(const std::function<void()>& work) {
  // The callback must be set first, because HostFetchInterfaceEntry reads gHostCallback; a failed
  // services query returns before work runs.
  SetHostCallback(host_.Callback());
  HostFetchInterfaceEntry(gHostCallback);
  ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostServices, reinterpret_cast<void**>(&gHostServices)), 0);
  // Each call starts with the byte order undecided, so a mode left by an earlier call does not
  // carry over.
  PNFC::Tools::SetByteOrderMode(PNFC::Tools::kByteOrderUndecided);
  work();
  // Everything is released and nulled in the reverse order of setup.
  ReleaseHostInterface(gHostServices);
  gHostServices = nullptr;
  gHostInterfaceEntry = nullptr;
  gHostCallback = nullptr;
}

void XMLLayoutTest::StoreLayoutData(const std::function<void(Formwright::CLayoutData&)>& fill) {
  AsModuleCall([&] {
    // A fresh model each time, so any field fill leaves alone keeps the model's default when
    // saved.
    Formwright::CLayoutData layoutData;
    fill(layoutData);
    EXPECT_TRUE(layoutData.SaveToLayer(PNFC::PNObjects::GetActiveLayer()));
  });
}

std::string XMLLayoutTest::DescribeLayoutData() {
  std::ostringstream out;
  AsModuleCall([&] {
    Formwright::CLayoutData layoutData;
    // A failed load is noted, but the model's defaults are still printed, so the description
    // always has the same lines.
    if (!layoutData.LoadFromLayer(PNFC::PNObjects::GetActiveLayer())) out << "(no stored layout settings)\n";
    out << "Name " << Quoted(layoutData.Name) << "\nNamespace " << Quoted(layoutData.Namespace) << "\nTitle "
        << Quoted(layoutData.Title) << "\nOKText " << Quoted(layoutData.OKText) << "\nOKHelpText "
        << Quoted(layoutData.OKHelpText) << "\nCancelText " << Quoted(layoutData.CancelText) << "\nCancelHelpText "
        << Quoted(layoutData.CancelHelpText) << "\nHasHelp " << layoutData.HasHelp << "\nResizableWidth "
        << layoutData.ResizableWidth << "\nResizableHeight " << layoutData.ResizableHeight << "\nStringsStartID "
        << layoutData.StringsStartID << "\nHelpStrsInTable " << layoutData.HelpStrsInTable << "\nHelpStrStartID "
        << layoutData.HelpStrStartID << "\nControlPrefix " << Quoted(layoutData.ControlPrefix) << "\nShowControlIDs "
        << layoutData.GetShowControlIDs() << "\nTablesAddToDlgRes " << layoutData.TablesAddToDlgRes
        << "\nExportResourcesInR " << layoutData.GetExportResourcesInR() << "\nResourceConstantPrefix "
        << Quoted(layoutData.ResourceConstantPrefix) << "\nPrecode " << Quoted(layoutData.Precode) << "\nFunctions "
        << Quoted(layoutData.Functions) << "\n";
    // Tables follow the settings, with each string indented by two spaces; variables come last.
    for (const Formwright::SResTable& table : layoutData.GetTables()) {
      out << "Table " << table.ID << " " << Quoted(table.Name) << "\n";
      for (const Formwright::SResTableString& string : table.Strings)
        out << "  " << Quoted(string.Text) << " " << Quoted(string.Constant) << "\n";
    }
    for (const Formwright::SLayoutVariable& variable : layoutData.GetVariables())
      out << "Var " << Quoted(variable.Name) << " " << Quoted(variable.Type) << " " << Quoted(variable.WinValue) << " "
          << Quoted(variable.MacValue) << "\n";
  });
  return out.str();
}

std::vector<LayerObject> XMLLayoutTest::ActiveLayerObjects() {
  std::vector<LayerObject> objects;
  const standin::DrawingContent& content = host_.Drawing().Content();
  const standin::DrawingObject* layer = content.Find(content.ActiveLayer());
  // Without an active layer there is nothing to read, and no module call is made.
  if (layer == nullptr) return objects;
  AsModuleCall([&] {
    for (const Planora::HostHandle member : layer->members) {
      const standin::DrawingObject* object = content.Find(member);
      // Members that are missing or are not parametric are skipped.
      if (object == nullptr || object->type != standin::ObjectType::kParametric) continue;
      const PNFC::PNObjects::PNParametricObj parametric(member);
      LayerObject seen;
      seen.kind = Str(parametric.GetParametricName());
      seen.x = object->matrix.offset[0];
      seen.y = object->matrix.offset[1];
      seen.startX = object->start.x;
      seen.startY = object->start.y;
      seen.endX = object->end.x;
      seen.endY = object->end.y;
      seen.selected = object->selected;
      for (int32_t index = 0; index < parametric.GetParameterCount(); ++index)
        seen.parameters[Str(parametric.GetParameterName(index))] = Str(parametric.GetParameterAsText(index));
      objects.push_back(seen);
    }
  });
  return objects;
}

// A routine that is not dispatched is recorded as a failure, but the test goes on.
void XMLLayoutTest::RunRoutine(int32_t routine) { EXPECT_EQ(Call(routine, 1, 1), kDispatched); }

std::optional<std::string> XMLLayoutTest::ExportTo(const std::string& runPath) {
  // The file is queued before the routine runs so that the save dialog finds it; reading
  // afterwards gives nothing when the export wrote no file.
  host_.FileChooser().QueueFile(RunFolder() / runPath);
  RunRoutine(kExportLayout);
  return ReadFile(RunFolder() / runPath);
}

void XMLLayoutTest::ImportFrom(const std::string& runPath) {
  host_.FileChooser().QueueFile(RunFolder() / runPath);
  RunRoutine(kImportLayout);
}

void XMLLayoutTest::WriteRunFile(const std::string& runPath, const std::string& bytes) {
  WriteFile(RunFolder() / runPath, bytes);
}
