// "FW_ExportLayout": the active layer's layout written to the XML file the user
// chooses, compared with golden files; and the export's refusals and failures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "Formwright/UI/LayoutDataAlerts.h"
#include "Source/LibraryTexts.h"
#include "Source/XMLSerializator/CXMLSerializator.h"
#include "Source/tests/GoldenFile.h"
#include "Source/tests/XMLLayoutFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds nothing to XMLLayoutTest; it gives the export tests their own suite name and is the base
// that the file-state suite below derives from.
class XMLExportTest : public XMLLayoutTest {};

// Every setting away from the document's defaults, but one that differs from its
// default only in letter case (and so is left out) and one that equals it (and so
// differs from a new layout's); markup characters, a tab and line breaks in texts; two tables
// stored out of order, one without strings; variables with and without values.
void FillSettings(Formwright::CLayoutData& layout) {
  layout.Name = "Demo Dialog";
  layout.Namespace = "Formwright::Demo";
  layout.Title = "Demo <dialog> & \"more\"";
  layout.OKText = "OK";
  layout.OKHelpText = "";
  layout.CancelText = "Close";
  layout.CancelHelpText = "Closes\tthe dialog.";
  layout.HasHelp = false;
  layout.ResizableWidth = true;
  layout.ResizableHeight = false;
  layout.StringsStartID = 12000;
  layout.HelpStrsInTable = true;
  layout.HelpStrStartID = 11001;
  layout.ControlPrefix = "kDemo";
  layout.SetShowControlIDs(false);
  layout.TablesAddToDlgRes = false;
  layout.SetExportXMLinPLS(false);
  layout.SetExportResourcesInR(false);
  // "KSTR_" differs only in letter case from "kStr_", the default that the import tests read back
  // for this setting.
  layout.ResourceConstantPrefix = "KSTR_";
  // Windows line breaks appear here and Unix ones in Functions below, along with &, < and >, so
  // the golden file fixes how each of them is written.
  layout.Precode = "{ helpers }\r\nPROCEDURE Helper;\r\nBEGIN\r\nEND;";
  layout.Functions = "FUNCTION Between(a: INTEGER): BOOLEAN;\nBEGIN Between := (a > 1) & (a < 3); END;";
  // Table 301 comes before 300 and has no name and no strings. In 300, one string has an empty
  // constant and one holds markup characters.
  layout.SetTables({{301, "", {}}, {300, "Units", {{"mm", "kStr_mm"}, {"inch", ""}, {"a & <b>", "kStr_ab"}}}});
  // The second variable has an empty type and an empty last value, and the third has an empty
  // name, so empty fields in each position are written too.
  layout.SetVariables({{"gCount", "INTEGER", "0", "0"}, {"gName", "", "'x'", ""}, {"", "REAL", "1", "1"}});
}

// The ASSERT's message prints the alerts seen, so a failed export shows its reason. A good export
// ends with the one information alert and nothing else.
TEST_F(XMLExportTest, ObjectsOfTheActiveLayer) {
  OpenDrawing(FixtureText("objects.drawing"));
  const std::optional<std::string> written = ExportTo("objects.xml");
  ASSERT_TRUE(written.has_value()) << ::testing::PrintToString(Seen(Alerts()));
  EXPECT_TRUE(golden::MatchesGoldenFile(Fixture("objects.xml"), *written));
  EXPECT_THAT(Seen(Alerts()), ElementsAre(AlertSeen{standin::AlertKind::kInformation, kExportDone, ""}));
}

// Only the written settings are compared here; unlike the objects test, no alert is checked.
TEST_F(XMLExportTest, LayoutSettings) {
  StoreLayoutData(FillSettings);
  const std::optional<std::string> written = ExportTo("settings.xml");
  ASSERT_TRUE(written.has_value()) << ::testing::PrintToString(Seen(Alerts()));
  EXPECT_TRUE(golden::MatchesGoldenFile(Fixture("settings.xml"), *written));
}

// The text that the layout script embeds is the document the file export writes.
TEST_F(XMLExportTest, AsTextTheDocumentIsTheFilesText) {
  OpenDrawing(FixtureText("objects.drawing"));
  // Named and titled on the layer: the test is no module, and has no texts of its own to fill them from.
  StoreLayoutData([](Formwright::CLayoutData& layout) {
    layout.Name = "AsText";
    layout.Title = "As text";
  });
  // The file export runs first, so its text is the reference for the string export below.
  const std::optional<std::string> file = ExportTo("objects.xml");
  ASSERT_TRUE(file.has_value());
  // The file export's alerts are cleared, so the last check sees only what the string export
  // raised, which must be nothing.
  host_.Alerts().Clear();
  bool made = false;
  std::string text;
  AsModuleCall([&] {
    TXString out;
    const Formwright::SActiveLayout layout =
        Formwright::LoadActiveLayout(Formwright::ELayerReading::kMembers, Formwright::UI::LayoutDataAlerts());
    made = Serializator::CXMLSerializator().ExportLayoutToString(layout, out);
    // The copy uses GetLength rather than a terminator, so the compared text has exactly the
    // length the string holds.
    text.assign(out.GetText(), static_cast<std::size_t>(out.GetLength()));
  });
  EXPECT_TRUE(made);
  // An empty unified diff means the texts are equal; on a mismatch the diff itself is the failure
  // message.
  EXPECT_EQ(golden::UnifiedDiff(*file, text, "file", "text"), "");
  EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(XMLExportTest, AsTextWithoutPlanorasXMLServiceThereIsNoText) {
  host_.Interfaces().Refuse(Planora::IID_IHostXMLDocument);
  bool made = true;
  int32_t length = -1;
  AsModuleCall([&] {
    // The output is filled beforehand, so the zero length checked below shows it is emptied on
    // failure, not merely left alone.
    TXString out("left over");
    const Formwright::SActiveLayout layout =
        Formwright::LoadActiveLayout(Formwright::ELayerReading::kMembers, Formwright::UI::LayoutDataAlerts());
    made = Serializator::CXMLSerializator().ExportLayoutToString(layout, out);
    length = out.GetLength();
  });
  EXPECT_FALSE(made);
  EXPECT_EQ(length, 0);
  // The string export reports its failure only through its result and raises no alert.
  EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(XMLExportTest, TheSaveDialogOffersTheLayoutNameAsAnXMLFile) {
  StoreLayoutData(FillSettings);
  ASSERT_TRUE(ExportTo("settings.xml").has_value());

  ASSERT_EQ(host_.FileChooser().Dialogs().size(), 1u);
  const standin::ChooserDialog& dialog = host_.FileChooser().Dialogs()[0];
  EXPECT_TRUE(dialog.forSaving);
  // "Demo Dialog" becomes "Demo_Dialog": the space in the layout's Name becomes an underscore in
  // the offered file name.
  EXPECT_EQ(dialog.settings.defaultName, "Demo_Dialog");
  EXPECT_EQ(dialog.settings.defaultExtension, "xml");
  EXPECT_EQ(dialog.settings.title, "Export Layout");
  ASSERT_EQ(dialog.settings.filters.size(), 1u);
  EXPECT_EQ(dialog.settings.filters[0].extensions, "xml");
  EXPECT_EQ(dialog.settings.filters[0].label, "Formwright layout (XML)");
  EXPECT_EQ(dialog.settings.selector19Argument, 0);
}

TEST_F(XMLExportTest, ACancelledDialogWritesNothingAndSaysNothing) {
  OpenDrawing(FixtureText("objects.drawing"));
  host_.FileChooser().QueueCancel();
  // The count is taken before the routine runs, since opening the drawing may already have opened
  // files; only the cancelled routine must add none.
  const std::size_t writtenBefore = host_.Files().OpenedForWriting().size();
  RunRoutine(kExportLayout);
  EXPECT_EQ(host_.Files().OpenedForWriting().size(), writtenBefore);
  EXPECT_THAT(Alerts(), IsEmpty());
}

// A file is refused only when it exists and Planora marks it with its second state.
struct FileStateCase {
  // The name is the instance suffix and what PrintTo shows. exists writes the file before the
  // export, secondState is the mark set on its path, and refused is the expected outcome.
  const char* name;
  bool exists;
  bool secondState;
  bool refused;
};

// gtest prints a parameter with this in failure messages; the case name alone identifies it.
void PrintTo(const FileStateCase& c, std::ostream* out) { *out << c.name; }

class XMLExportFileStateTest : public XMLExportTest, public ::testing::WithParamInterface<FileStateCase> {};

TEST_P(XMLExportFileStateTest, RefusesOnlyAnExistingFileInTheSecondState) {
  const FileStateCase& state = GetParam();
  // ExportTo returns the chosen file's text afterwards, so getting back this content unchanged
  // shows that a refused export wrote nothing.
  const std::string before = "<kept/>\n";
  if (state.exists) WriteRunFile("chosen.xml", before);
  // The mark is set even when no file exists, which the NewButMarked case relies on.
  host_.Files().SetSecondState(RunFolder() / "chosen.xml", state.secondState);

  const std::optional<std::string> after = ExportTo("chosen.xml");
  if (state.refused) {
    EXPECT_EQ(after, before) << "the file is left as it was";
    EXPECT_THAT(Seen(Alerts()),
                ElementsAre(AlertSeen{standin::AlertKind::kCritical, kFileRefused + RunPath("chosen.xml"), ""}));
  } else {
    ASSERT_TRUE(after.has_value());
    // An accepted export replaces the old content with a document rooted at Formwright.
    EXPECT_NE(after->find("<Formwright>"), std::string::npos);
    EXPECT_THAT(Seen(Alerts()), ElementsAre(AlertSeen{standin::AlertKind::kInformation, kExportDone, ""}));
  }
}

// The last argument names each instance after its case, for example
// States/XMLExportFileStateTest.RefusesOnlyAnExistingFileInTheSecondState/Existing.
INSTANTIATE_TEST_SUITE_P(States, XMLExportFileStateTest,
                         ::testing::Values(FileStateCase{"ExistingAndMarked", true, true, true},
                                           FileStateCase{"Existing", true, false, false},
                                           FileStateCase{"NewButMarked", false, true, false}),
                         [](const ::testing::TestParamInfo<FileStateCase>& info) { return info.param.name; });

// Settings that cannot be read are exported as the defaults, after the user was told
// once; the stored block stays as it is.
TEST_F(XMLExportTest, UnreadableStoredSettingsAreToldAndKept) {
  // This is a layer block that the settings reader cannot read; it is looked for verbatim in the
  // saved drawing after the export.
  const std::string block = "  data \"LDOD\" 2A\n";
  OpenDrawing("standin-drawing 1\nlayer \"Dialog\" active\n" + block + "end\n");
  const std::optional<std::string> written = ExportTo("defaults.xml");
  ASSERT_TRUE(written.has_value());
  // "dlg" is the default Name, so the defaults were written in place of the unreadable settings.
  EXPECT_NE(written->find("<Name>dlg</Name>"), std::string::npos);
  // There are exactly two alerts: the notice that the settings could not be read, then the
  // export's own done message.
  ASSERT_THAT(Alerts(), ::testing::SizeIs(2));
  EXPECT_EQ(Alerts()[0].text, "The layout settings stored on this layer could not be read.");
  EXPECT_EQ(Seen(Alerts())[1], (AlertSeen{standin::AlertKind::kInformation, kExportDone, ""}));
  // The block is still in the saved drawing, so the export neither rewrote nor dropped it.
  EXPECT_NE(SavedDrawing().find(block), std::string::npos);
}

TEST_F(XMLExportTest, WithoutPlanorasXMLServiceTheFailureNamesTheFile) {
  host_.Interfaces().Refuse(Planora::IID_IHostXMLDocument);
  // Unlike the string export, the routine raises a critical alert naming the file it would have
  // written.
  EXPECT_EQ(ExportTo("refused.xml"), std::nullopt);
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(AlertSeen{standin::AlertKind::kCritical, kExportFailed + RunPath("refused.xml"), ""}));
}

// XML 1.0 holds no control character but tab, line feed and carriage return, not even
// as a reference: a text holding one refuses the export, which names where it stands.
TEST_F(XMLExportTest, ATextHoldingAControlCharacterRefusesTheExport) {
  struct Case {
    const char* what;
    std::function<void(Formwright::CLayoutData&)> fill;
    const char* alerted;
  };
  // Each case puts one control character into one value. The alert shows the character as a \x
  // escape and names where the value sits.
  const Case cases[] = {
      {"a setting", [](Formwright::CLayoutData& layout) { layout.Title = "A\x01title"; },
       "The layout cannot be exported: the layout's setting \"Title\" is \"A\\x01title\", and XML cannot hold "
       "its control character."},
      {"a table's string",
       [](Formwright::CLayoutData& layout) {
         // The literal is split after "in\x1B" because a hex escape takes every hex digit that
         // follows, and c is one; written in one piece, the escape would swallow the c and the
         // string would not be ESC followed by "ch".
         layout.SetTables({{300,
                            "Units",
                            {{"mm", "kMM"},
                             {"in\x1B"
                              "ch",
                              ""}}}});
       },
       "The layout cannot be exported: a string of the table \"Units\" is \"in\\x1Bch\", and XML cannot hold "
       "its control character."},
      {"a variable's value",
       [](Formwright::CLayoutData& layout) {
         layout.SetVariables({{"gName", "STRING", "'\x1F'", ""}});
       },
       "The layout cannot be exported: the layout variable \"gName\" is \"'\\x1F'\", and XML cannot hold its "
       "control character."},
  };
  // SCOPED_TRACE tags any failure with its case. Alerts are cleared after storing, so each check
  // sees only its own export's alert.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreLayoutData(c.fill);
    host_.Alerts().Clear();
    EXPECT_EQ(ExportTo("refused.xml"), std::nullopt);
    EXPECT_THAT(Seen(Alerts()), ElementsAre(AlertSeen{standin::AlertKind::kCritical, c.alerted,
                                                      Formwright::LibraryTexts::kUnwritableInXMLAdvice}));
  }
}

// A control's text holding one, as a document's reference brings it in.
TEST_F(XMLExportTest, AControlsTextHoldingAControlCharacterRefusesTheExport) {
  WriteRunFile("in.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Formwright><LayoutData/><Controls>"
               "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\">"
               "<Parameter Name=\"ctrlName\">Bell</Parameter>"
               "<Parameter Name=\"label\">ring&#7;</Parameter></Control></Controls></Formwright>\n");
  // The import accepts the control character that &#7; brings into the label; only the export
  // refuses it, naming the control by its ctrlName "Bell".
  ImportFrom("in.xml");
  host_.Alerts().Clear();
  EXPECT_EQ(ExportTo("refused.xml"), std::nullopt);
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(AlertSeen{standin::AlertKind::kCritical,
                                    "The layout cannot be exported: the parameter \"label\" of control \"Bell\" is "
                                    "\"ring\\x07\", and XML cannot hold its control character.",
                                    Formwright::LibraryTexts::kUnwritableInXMLAdvice}));
}

TEST_F(XMLExportTest, AFileThatCannotBeWrittenIsReported) {
  // Opening the chosen file fails, so the export returns no text and reports the failure with the
  // file's path.
  host_.Files().FailOpensOf("locked.xml");
  EXPECT_EQ(ExportTo("locked.xml"), std::nullopt);
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(AlertSeen{standin::AlertKind::kCritical, kExportFailed + RunPath("locked.xml"), ""}));
}

}  // namespace
