// "FW_ImportLayout" from XML files: how a document's settings are read, the places
// where a document does not come back as it was written, how Control elements become
// objects, and what a document that cannot be imported leaves behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Source/tests/GoldenFile.h"
#include "Source/tests/XMLLayoutFixture.h"
#include "planora/contract/Services.h"

namespace {

namespace Svc = Planora::Services;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Every document built here starts with this XML declaration; the refusal cases also append bad
// bodies to it.
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// Planora's service that copies an object.
constexpr int kCopyObjectSlot = 738;

// Wraps the given LayoutData body and Controls body in a Formwright root. Either body may be
// empty, and Document("", "") is the smallest layout this file imports.
std::string Document(const std::string& layoutData, const std::string& controls) {
  return kDeclaration + std::string("<Formwright>\n<LayoutData>") + layoutData + "</LayoutData>\n<Controls>" +
         controls + "</Controls>\n</Formwright>\n";
}

class XMLImportTest : public XMLLayoutTest {
 protected:
  // Imports the document from a file of that name.
  void Import(const std::string& document, const std::string& fileName = "import.xml") {
    WriteRunFile(fileName, document);
    // Alerts left from setting up the layer are cleared, so the checks see only this import's
    // alerts.
    host_.Alerts().Clear();
    ImportFrom(fileName);
  }

  // The only alert allowed is the information that the import finished: no refusal, question or
  // list of values not stored.
  void ExpectImported() {
    EXPECT_THAT(Seen(Alerts()), ElementsAre(AlertSeen{standin::AlertKind::kInformation, kImportDone, ""}));
  }
};

// ---- Reading the settings -------------------------------------------------------------

TEST_F(XMLImportTest, SettingsAreReadWithTheDocumentsOwnDefaults) {
  // What the layer held before is replaced whole: its tables and variables are gone,
  // since this document has none.
  StoreLayoutData([](Formwright::CLayoutData& layout) {
    layout.Name = "Before";
    layout.SetTables({{7, "old", {{"x", ""}}}});
    layout.SetVariables({{"gOld", "INTEGER", "1", "1"}});
  });
  // The root's name in capitals; flags and numbers in the forms a hand may write them.
  Import(std::string(kDeclaration) +
         "<FORMWRIGHT><LayoutData>"
         "<HasHelp>true</HasHelp><ResizableWidth>yes</ResizableWidth>"
         "<StringsStartID>abc</StringsStartID><HelpStrStartID> 42x</HelpStrStartID>"
         "<HelpStrsInTable>True</HelpStrsInTable><TablesAddToDlgRes>1</TablesAddToDlgRes>"
         "<ExportResourcesInR>FALSE</ExportResourcesInR>"
         "<Title>One</Title><Title>Two</Title>"
         "</LayoutData></FORMWRIGHT>\n");
  ExpectImported();
  // Worked from the document above. "true" and "True" read as true, while "yes" and "1" do not set
  // a flag. "abc" reads as 0 and " 42x" as 42. The first of the two Titles wins. Name is not given
  // and so takes "dlg". The old tables and variables are absent from the description.
  EXPECT_EQ(DescribeLayoutData(),
            "Name \"dlg\"\n"
            "Namespace \"\"\n"
            "Title \"One\"\n"
            "OKText \"\"\n"
            "OKHelpText \"\"\n"
            "CancelText \"\"\n"
            "CancelHelpText \"\"\n"
            "HasHelp 1\n"
            "ResizableWidth 0\n"
            "ResizableHeight 1\n"
            "StringsStartID 0\n"
            "HelpStrsInTable 1\n"
            "HelpStrStartID 42\n"
            "ControlPrefix \"k\"\n"
            "ShowControlIDs 1\n"
            "TablesAddToDlgRes 0\n"
            "ExportResourcesInR 0\n"
            "ResourceConstantPrefix \"kStr_\"\n"
            "Precode \"\"\n"
            "Functions \"\"\n");
}

// The export leaves an empty platform value out; the variable still comes back. Only
// a variable without a name is dropped.
TEST_F(XMLImportTest, AVariableWithoutAWindowsOrAMacValueIsKept) {
  Import(
      Document("<Vars>"
               "<Var><Name>gFull</Name><Type>INTEGER</Type><WinValue>1</WinValue><MacValue>2</MacValue></Var>"
               "<Var><Name>gNoWin</Name><Type>INTEGER</Type><MacValue>2</MacValue></Var>"
               "<Var><Name>gNoMac</Name><Type>INTEGER</Type><WinValue>1</WinValue></Var>"
               "<Var><Type>INTEGER</Type><WinValue>1</WinValue><MacValue>2</MacValue></Var>"
               "<Var><Name>gNoType</Name><WinValue>'a'</WinValue><MacValue>'b'</MacValue></Var>"
               "</Vars>",
               ""));
  ExpectImported();
  const std::string layout = DescribeLayoutData();
  // A single find over the four lines together requires them to be adjacent and in document order.
  // The nameless fourth Var would sit between gNoMac and gNoType, so its absence there shows it
  // was dropped.
  EXPECT_NE(layout.find("Var \"gFull\" \"INTEGER\" \"1\" \"2\"\n"
                        "Var \"gNoWin\" \"INTEGER\" \"\" \"2\"\n"
                        "Var \"gNoMac\" \"INTEGER\" \"1\" \"\"\n"
                        "Var \"gNoType\" \"\" \"'a'\" \"'b'\"\n"),
            std::string::npos)
      << layout;
}

TEST_F(XMLImportTest, TablesComeBackInTheOrderOfTheirIDs) {
  // -1 counts as the largest ID; a table without an ID is table 0.
  Import(
      Document("<ResTables>"
               "<Table ID=\"300\" Name=\"c\"><Values><Value Constant=\"kC\">three</Value></Values></Table>"
               "<Table ID=\"-1\" Name=\"last\"><Values/></Table>"
               "<Table ID=\"20\"><Values><Value>two</Value><Value>2</Value></Values></Table>"
               "<Table Name=\"none\"/>"
               "</ResTables>",
               ""));
  ExpectImported();
  const std::string layout = DescribeLayoutData();
  // The order is 0, 20, 300, -1: the table without an ID sorts as 0 and -1 sorts last. A Value
  // without a Constant gets "", and a table without Values holds no strings.
  EXPECT_NE(layout.find("Table 0 \"none\"\n"
                        "Table 20 \"\"\n  \"two\" \"\"\n  \"2\" \"\"\n"
                        "Table 300 \"c\"\n  \"three\" \"kC\"\n"
                        "Table -1 \"last\"\n"),
            std::string::npos)
      << layout;
}

// ---- Controls -------------------------------------------------------------------------

TEST_F(XMLImportTest, OneObjectIsCreatedPerKindAndTheOthersAreCopiesEachAtItsPlace) {
  // The recorder is cleared so that only this import's object creations are counted.
  host_.Recorder().Clear();
  Import(Document("",
                  "<Control name=\"FormwrightControl\" x=\"10\" y=\"-20\"><Parameter Name=\"ctrlID\">5</Parameter>"
                  "</Control>"
                  "<Control name=\"formwrightcontrol\" x=\"12.75\" y=\"3\"><Parameter Name=\"ctrlID\">6</Parameter>"
                  "</Control>"
                  "<Control name=\"Formwright Link\" x=\"1\" y=\"2\"/>"
                  "<Control><Parameter Name=\"ctrlID\">7</Parameter></Control>"));
  ExpectImported();
  // There are two creations: FormwrightControl, which also serves "formwrightcontrol" and the
  // Control with no name, and Formwright Link. The other two objects come from copies.
  EXPECT_THAT(host_.Recorder().CallsOf(Svc::CreateParametric::kNumber), SizeIs(2)) << "one per kind";

  // The layer lists objects in document order, so index i is the i-th Control element.
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_THAT(objects, SizeIs(4));
  const auto placed = [](const LayerObject& object) {
    return object.kind + " " + std::to_string(object.x) + " " + std::to_string(object.y);
  };
  EXPECT_EQ(placed(objects[0]), "FormwrightControl 10.000000 -20.000000");
  EXPECT_EQ(placed(objects[1]), "FormwrightControl 12.750000 3.000000");
  EXPECT_EQ(placed(objects[2]), "Formwright Link 1.000000 2.000000");
  EXPECT_EQ(placed(objects[3]), "FormwrightControl 0.000000 0.000000") << "a Control without kind is a control";
  EXPECT_EQ(objects[0].parameters.at("ctrlID"), "5");
  EXPECT_EQ(objects[1].parameters.at("ctrlID"), "6");
  EXPECT_EQ(objects[3].parameters.at("ctrlID"), "7");
  // Regenerated once each, in the order made, once their parameters were set.
  EXPECT_THAT(host_.Recorder().CallsOf(Svc::ResetObject::kNumber), SizeIs(4));
}

TEST_F(XMLImportTest, ParametersLeftOutTakeTheDocumentsDefaultsUnlessTheControlHasNone) {
  Import(Document("",
                  "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\"/>"
                  "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\"><Parameter Name=\"ctrlID\">9</Parameter>"
                  "</Control>"));
  ExpectImported();
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_THAT(objects, SizeIs(2));
  // Without any Parameter: the kind's own values.
  EXPECT_EQ(objects[0].parameters.at("label"), "None");
  EXPECT_EQ(objects[0].parameters.at("bindLeft"), "kNone");
  EXPECT_EQ(objects[0].parameters.at("hasFrame"), "true");
  // With one: those left out take the document's defaults.
  EXPECT_EQ(objects[1].parameters.at("label"), "");
  EXPECT_EQ(objects[1].parameters.at("bindLeft"), "kFixed");
  EXPECT_EQ(objects[1].parameters.at("hasFrame"), "false");
  EXPECT_EQ(objects[1].parameters.at("ctrlID"), "9");
}

TEST_F(XMLImportTest, TheFirstOfTwoParametersOfOneNameWins) {
  Import(Document("",
                  "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\">"
                  "<Parameter Name=\"label\">first</Parameter>"
                  "<Parameter Name=\"LABEL\">second</Parameter>"
                  "<Parameter>no name</Parameter>"
                  "<Parameter Name=\"ctrlName\">Named</Parameter>"
                  "</Control>"));
  ExpectImported();
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_THAT(objects, SizeIs(1));
  // "LABEL" names the same parameter as "label" and comes second, so it is passed over. The
  // nameless Parameter is skipped and, as ExpectImported shows, raises no alert.
  EXPECT_EQ(objects[0].parameters.at("label"), "first");
  EXPECT_EQ(objects[0].parameters.at("ctrlName"), "Named");
}

// Every list of like elements (tables, their values, variables, controls, parameters)
// reads as that list alone: elements of another name among them are passed over.
TEST_F(XMLImportTest, ElementsOfAnotherNameAmongAListArePassedOver) {
  Import(
      Document("<ResTables><Note/>"
               "<Table ID=\"5\" Name=\"t\"><Values><Value>a</Value><Note>x</Note><Value>b</Value></Values></Table>"
               "<Note ID=\"7\"/><Table ID=\"6\"/></ResTables>"
               "<Vars><Var><Name>gA</Name><WinValue>1</WinValue><MacValue>2</MacValue></Var>"
               "<Note><Name>gNote</Name><WinValue>1</WinValue><MacValue>2</MacValue></Note>"
               "<Var><Name>gB</Name><WinValue>3</WinValue><MacValue>4</MacValue></Var></Vars>",
               "<Note name=\"FormwrightControl\" x=\"9\" y=\"9\"/>"
               "<Control name=\"FormwrightControl\" x=\"1\" y=\"0\"><Parameter Name=\"ctrlID\">5</Parameter>"
               "<Note Name=\"ctrlID\">9</Note><Parameter Name=\"ctrlName\">First</Parameter></Control>"
               "<Note name=\"FormwrightControl\" x=\"9\" y=\"9\"/>"
               "<Control name=\"FormwrightControl\" x=\"2\" y=\"0\"><Parameter Name=\"ctrlID\">6</Parameter>"
               "</Control>"));
  ExpectImported();
  const std::string layout = DescribeLayoutData();
  EXPECT_NE(layout.find("Table 5 \"t\"\n  \"a\" \"\"\n  \"b\" \"\"\nTable 6 \"\"\n"), std::string::npos) << layout;
  // The Note carrying ID 7 among the tables made no table 7.
  EXPECT_EQ(layout.find("Table 7"), std::string::npos) << layout;
  EXPECT_NE(layout.find("Var \"gA\" \"\" \"1\" \"2\"\nVar \"gB\" \"\" \"3\" \"4\"\n"), std::string::npos) << layout;
  // The Note among the Vars, though it has a name and values, made no variable.
  EXPECT_EQ(layout.find("gNote"), std::string::npos) << layout;

  const std::vector<LayerObject> objects = ActiveLayerObjects();
  // Only two objects exist: neither Note with a kind and a place became one, and the Note named
  // ctrlID inside the first control did not replace its 5.
  ASSERT_THAT(objects, SizeIs(2));
  EXPECT_EQ(objects[0].x, 1);
  EXPECT_EQ(objects[0].parameters.at("ctrlID"), "5");
  EXPECT_EQ(objects[0].parameters.at("ctrlName"), "First");
  EXPECT_EQ(objects[1].x, 2);
  EXPECT_EQ(objects[1].parameters.at("ctrlID"), "6");
}

// Every element Planora could make no object for is named in the import's one alert,
// by its control's name or its place, and by its kind; the others still line up.
TEST_F(XMLImportTest, AKindPlanoraCannotMakeGetsNoObjectIsNamedAndTheOthersStillLineUp) {
  Import(Document("",
                  "<Control name=\"NoSuchKind\" x=\"1\" y=\"1\"><Parameter Name=\"ctrlID\">1</Parameter></Control>"
                  "<Control name=\"FormwrightControl\" x=\"2\" y=\"2\"><Parameter Name=\"ctrlID\">2</Parameter>"
                  "</Control>"
                  "<Control name=\"NoSuchKind\" x=\"3\" y=\"3\"><Parameter Name=\"ctrlName\">Third</Parameter>"
                  "</Control>"
                  "<Control name=\"FormwrightControl\" x=\"4\" y=\"4\"><Parameter Name=\"ctrlID\">4</Parameter>"
                  "</Control>"));
  // Control elements are counted from 1 in document order, and one with a ctrlName is named by
  // that instead. So the first is "Control element 1" and the third is control "Third".
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(AlertSeen{standin::AlertKind::kCritical,
                                    "The layout was imported, but these elements or values could not be stored: "
                                    "Control element 1: its kind \"NoSuchKind\" could not be made; control \"Third\": "
                                    "its kind \"NoSuchKind\" could not be made.",
                                    "Planora could not make objects of those elements' kinds in this drawing; "
                                    "everything else was imported."}));
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  // Only the second and fourth elements became objects, still in their order and with their own
  // places and parameters.
  ASSERT_THAT(objects, SizeIs(2));
  EXPECT_EQ(objects[0].x, 2);
  EXPECT_EQ(objects[0].parameters.at("ctrlID"), "2");
  EXPECT_EQ(objects[1].x, 4);
  EXPECT_EQ(objects[1].parameters.at("ctrlID"), "4");
}

// An element not made and a value not stored are named in the same one alert, the
// elements first: they are met first. Its advice gives the rule of each kind of value
// named.
struct NotMadeAndUnstoredCase {
  // Names the instance; it is all that PrintTo shows.
  const char* name;
  // The control whose value is not stored.
  std::string control;
  // What the alert names of it.
  std::string named;
  // The alert's second text, whose rules follow the kinds of value it names.
  std::string advice;
};

void PrintTo(const NotMadeAndUnstoredCase& c, std::ostream* out) { *out << c.name; }

class NotMadeAndUnstoredTest : public XMLImportTest, public ::testing::WithParamInterface<NotMadeAndUnstoredCase> {};

TEST_P(NotMadeAndUnstoredTest, ElementsNotMadeAndValuesNotStoredShareTheOneAlert) {
  // The case's control comes first, so the NoSuchKind element is "Control element 2" in the alert.
  Import(Document("", GetParam().control + "<Control name=\"NoSuchKind\" x=\"3\" y=\"3\"/>"));
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(AlertSeen{standin::AlertKind::kCritical,
                                    "The layout was imported, but these elements or values could not be stored: "
                                    "Control element 2: its kind \"NoSuchKind\" could not be made; " +
                                        GetParam().named,
                                    GetParam().advice}));
}

// AText names a 40000-character label, over the 32767 limit, and ANumber names an infinite
// __drawWidth. The two expected advice texts differ with the kinds of value named.
INSTANTIATE_TEST_SUITE_P(
    Values, NotMadeAndUnstoredTest,
    ::testing::Values(
        NotMadeAndUnstoredCase{"AText",
                               "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\"><Parameter Name=\"ctrlName\">Big"
                               "</Parameter><Parameter Name=\"label\">" +
                                   std::string(40000, 'A') + "</Parameter></Control>",
                               "control \"Big\": label.",
                               "Planora could not make objects of those elements' kinds in this drawing, and a "
                               "control's texts together hold at most 32767 characters. What is named was not taken; "
                               "everything else was imported."},
        NotMadeAndUnstoredCase{"ANumber",
                               "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\"><Parameter Name=\"ctrlName\">"
                               "Endless</Parameter><Parameter Name=\"__drawWidth\">inf</Parameter></Control>",
                               "control \"Endless\": __drawWidth.",
                               "Planora could not make objects of those elements' kinds; a control's texts together "
                               "hold at most 32767 characters; a place or number must be a finite number that can be "
                               "written back whole. What is named was not taken; the rest was imported."}),
    [](const ::testing::TestParamInfo<NotMadeAndUnstoredCase>& info) { return std::string(info.param.name); });

// Planora refuses to copy an object: the element's object is made anew instead, so the
// layout comes in whole, as it does with copies.
TEST_F(XMLImportTest, AnObjectPlanoraWillNotCopyIsMadeAnew) {
  // The fixture yields 42 objects. The first import, with copying allowed, gives the reference
  // drawing.
  const std::string document = FixtureText("every-control-type.xml");
  OpenEmptyDrawing("Dialog");
  Import(document);
  ExpectImported();
  const std::string copied = SavedDrawing();
  ASSERT_THAT(ActiveLayerObjects(), SizeIs(42));

  OpenEmptyDrawing("Dialog");
  host_.Recorder().Clear();
  // With Planora's copy service refused, each element's object has to be created.
  host_.Interfaces().RefuseOperation(standin::InterfaceKind::kServices, kCopyObjectSlot);
  Import(document);
  // The service is accepted again right away, so only this import runs without copying.
  host_.Interfaces().AcceptOperation(standin::InterfaceKind::kServices, kCopyObjectSlot);
  ExpectImported();
  // There are 42 creations, one per element, where the reference import copied.
  EXPECT_THAT(host_.Recorder().CallsOf(Svc::CreateParametric::kNumber), SizeIs(42));
  // An empty diff means the drawing made anew saves to the same text as the copied one.
  EXPECT_EQ(golden::UnifiedDiff(copied, SavedDrawing(), "with copies", "each made"), "");
}

TEST_F(XMLImportTest, ImportedObjectsJoinTheLayerAndNothingStaysSelected) {
  OpenDrawing(
      "standin-drawing 1\nlayer \"Dialog\" active\n"
      "  parametric \"kept\" selected\n    record \"FormwrightControl\"\n      integer \"ctrlID\" 4\n"
      "    end\n  end\nend\n");
  Import(Document("", "<Control name=\"FormwrightControl\" x=\"5\" y=\"5\"/>"));
  ExpectImported();
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_THAT(objects, SizeIs(2));
  EXPECT_EQ(objects[0].parameters.at("ctrlID"), "4") << "the object that was there stays";
  // The kept object was selected in the opened drawing; after the import it is not, and the new
  // object is not selected either.
  EXPECT_FALSE(objects[0].selected);
  EXPECT_FALSE(objects[1].selected);
}

TEST_F(XMLImportTest, LinkEndPointsAreNotInTheDocument) {
  const std::string beam = FixtureText("objects.drawing");
  OpenDrawing(beam);
  // The export is written first; the same file is then imported into a drawing that keeps only the
  // formats.
  ASSERT_TRUE(ExportTo("objects.xml").has_value());
  const std::vector<LayerObject> before = ActiveLayerObjects();
  ASSERT_THAT(before, SizeIs(4));
  ASSERT_EQ(before[2].kind, "Formwright Link");
  // Before the export, the link's end lies at 40.
  EXPECT_EQ(before[2].endX, 40);

  // The same formats, an empty layer.
  const std::size_t formats = beam.find("\nformat ") + 1;
  // Takes the text from the first line starting "format " up to the first starting "layer ": the
  // kind definitions without any objects.
  OpenEmptyDrawing("Dialog", beam.substr(formats, beam.find("\nlayer ") + 1 - formats));
  ImportFrom("objects.xml");
  const std::vector<LayerObject> after = ActiveLayerObjects();
  ASSERT_THAT(after, SizeIs(4));
  EXPECT_EQ(after[2].kind, "Formwright Link");
  EXPECT_EQ(after[2].parameters, before[2].parameters);
  EXPECT_EQ(after[2].x, 0) << "placed at its whole-number place";
  EXPECT_EQ(after[2].y, 7);
  EXPECT_EQ(after[2].startX, after[2].endX) << "a link comes back without its length";
  EXPECT_EQ(after[2].startY, after[2].endY);
  // The other kind, Beam, comes back with the same parameters as before.
  EXPECT_EQ(after[3].kind, "Beam");
  EXPECT_EQ(after[3].parameters, before[3].parameters);
}

// A length parser that knows units, as Planora's does: it records each text it is
// given and reads "mm" (and nothing else) after a number.
std::vector<std::string> gParsedLengths;

// The string is counted: its first byte is the length and the characters follow, with no
// terminator read. It returns 1 and the number only for texts of at least three characters ending
// in "mm"; "mm" alone and every other unit return 0.
int32_t PN_CDECL ParseLengthWithUnits(const unsigned char* counted, double* out) {
  const std::string text(reinterpret_cast<const char*>(counted + 1), counted[0]);
  gParsedLengths.push_back(text);
  if (text.size() < 3 || text.compare(text.size() - 2, 2, "mm") != 0) return 0;
  *out = std::stod(text.substr(0, text.size() - 2));
  return 1;
}

TEST_F(XMLImportTest, ALengthWithoutAUnitIsTakenInMillimetres) {
  host_.SetService(Svc::ParseLength::kNumber, reinterpret_cast<void*>(&ParseLengthWithUnits));
  // Cleared because the vector is global and outlives earlier tests.
  gParsedLengths.clear();
  // One parameter of each length type; a text, a boolean and an integer are no lengths.
  OpenEmptyDrawing("Dialog",
                   "format \"Frame\" parametric\n"
                   "  field 7 0 0 \"width\" 1\n  field 10 0 0 \"depth\" 1\n  field 11 0 0 \"height\" 1\n"
                   "  field 4 0 0 \"note\" \"\"\n  field 1 0 0 \"count\" 0\n"
                   "end\n");
  const auto frame = [](const char* width, const char* depth, const char* height) {
    return std::string("<Control name=\"Frame\" x=\"0\" y=\"0\"><Parameter Name=\"width\">") + width +
           "</Parameter><Parameter Name=\"depth\">" + depth + "</Parameter><Parameter Name=\"height\">" + height +
           "</Parameter><Parameter Name=\"note\">12</Parameter><Parameter Name=\"count\">12</Parameter></Control>";
  };
  Import(Document("", frame("12", "12\"", "3'") + frame("1m", "2cm", "1M") + frame("4mm", " 5", "")));
  ExpectImported();
  // There are nine texts, three per Frame. "mm" is added to a bare number ("12", " 5", even "")
  // and to "1M", while 12", 3', "1m", "2cm" and "4mm" go as given. note and count are never
  // parsed.
  EXPECT_THAT(gParsedLengths, ElementsAre("12mm", "12\"", "3'", "1m", "2cm", "1Mmm", "4mm", " 5mm", "mm"));
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_THAT(objects, SizeIs(3));
  // "12mm" parses as 12 and is stored as "12"; note and count keep the "12" texts they were given.
  EXPECT_EQ(objects[0].parameters.at("width"), "12");
  EXPECT_EQ(objects[0].parameters.at("note"), "12");
  EXPECT_EQ(objects[0].parameters.at("count"), "12");
}

// Importing one layout twice brings its link objects twice; FormwrightControl draws
// the links as it regenerates, and after a reset each relation has one link object.
TEST_F(XMLImportTest, AfterImportingALayoutTwiceAResetLeavesOneLinkObjectPerRelation) {
  std::string error;
  ASSERT_TRUE(
      host_.Modules().Load("FormwrightControl", FORMWRIGHT_CONTROL_FILE, standin::EntryForm::kParametric, error))
      << error;
  // Copies the sample layout into the run folder; an unreadable sample becomes an empty file.
  WriteRunFile("layout.xml", ReadFile(FORMWRIGHT_SAMPLE_LAYOUT).value_or(""));
  ImportFrom("layout.xml");
  // The second import of the same file brings every link object a second time.
  ImportFrom("layout.xml");
  constexpr int32_t kResetElements = 0;
  RunRoutine(kResetElements);

  // Keyed by source UUID, target UUID and link kind, which together name one relation.
  std::map<std::tuple<std::string, std::string, std::string>, int> linksPerRelation;
  for (const LayerObject& object : ActiveLayerObjects())
    if (object.kind == "Formwright Link")
      ++linksPerRelation[{object.parameters.at("__SourceUUID"), object.parameters.at("__TargetUUID"),
                          object.parameters.at("__LinkKind")}];
  // A sample without links would let the loop below pass without checking anything.
  ASSERT_FALSE(linksPerRelation.empty());
  for (const auto& [relation, links] : linksPerRelation)
    EXPECT_EQ(links, 1) << std::get<0>(relation) << " to " << std::get<1>(relation) << ", kind "
                        << std::get<2>(relation);
}

// "Label" comes first, its right link end moved onto "Edit", which the document gives
// no UUID. Every imported control holds a UUID of its own before it is drawn, so
// "Label" names "Edit", a link object joins them and the layout is settled.
struct LinkEndOntoCase {
  const char* name;
  // The parameters of "Edit" besides its name and drawn size.
  std::string edit;
  // The sentence of the import's alert.
  std::string alert;
};

void PrintTo(const LinkEndOntoCase& c, std::ostream* out) { *out << c.name; }

class LinkEndOntoAControlWithoutAUUIDTest : public XMLImportTest,
                                            public ::testing::WithParamInterface<LinkEndOntoCase> {};

TEST_P(LinkEndOntoAControlWithoutAUUIDTest, NamesItAndTheLayoutIsSettled) {
  std::string error;
  ASSERT_TRUE(
      host_.Modules().Load("FormwrightControl", FORMWRIGHT_CONTROL_FILE, standin::EntryForm::kParametric, error))
      << error;
  Import(Document("<Name>LinkEnd</Name>",
                  "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\">"
                  "<Parameter Name=\"__UUID\">{00000000-0000-0000-0000-0000000000A1}</Parameter>"
                  "<Parameter Name=\"ctrlName\">Label</Parameter>"
                  "<Parameter Name=\"__rightLinkX\">60</Parameter><Parameter Name=\"__rightLinkY\">-5</Parameter>"
                  "<Parameter Name=\"__drawWidth\">30</Parameter><Parameter Name=\"__drawHeight\">10</Parameter>"
                  "</Control>"
                  "<Control name=\"FormwrightControl\" x=\"50\" y=\"0\"><Parameter Name=\"ctrlName\">Edit</Parameter>" +
                      GetParam().edit +
                      "<Parameter Name=\"__drawWidth\">72</Parameter><Parameter Name=\"__drawHeight\">20</Parameter>"
                      "</Control>"));
  const std::string& alert = GetParam().alert;
  // A refused label gives the critical alert with the texts-limit advice; otherwise only the done
  // message is seen.
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(alert == kImportDone
                              ? AlertSeen{standin::AlertKind::kInformation, kImportDone, ""}
                              : AlertSeen{standin::AlertKind::kCritical, alert,
                                          "A control's texts together hold at most 32767 characters. Those parameters "
                                          "kept the values they had; everything else was imported."}));
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_THAT(objects, SizeIs(3));
  // Edit holds a UUID even though its document gave none or an empty one. Both Label's right link
  // end and the third object, the link, point at it.
  EXPECT_NE(objects[1].parameters.at("__UUID"), "");
  EXPECT_EQ(objects[0].parameters.at("__RightUUID"), objects[1].parameters.at("__UUID"));
  EXPECT_EQ(objects[2].parameters.at("__TargetUUID"), objects[1].parameters.at("__UUID"));
  // An empty answer means no control would change on another regeneration.
  EXPECT_EQ(WhatIsUnsettled(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Documents, LinkEndOntoAControlWithoutAUUIDTest,
    ::testing::Values(LinkEndOntoCase{"NoUUIDParameter", "", kImportDone},
                      LinkEndOntoCase{"AnEmptyUUID", "<Parameter Name=\"__UUID\"></Parameter>", kImportDone},
                      // A label the record holds only without a UUID: the label is the
                      // text refused and named, never the UUID. (A control whose record
                      // held no UUID would take a new one at every regeneration.)
                      LinkEndOntoCase{"ALabelTheRecordHoldsOnlyWithoutAUUID",
                                      "<Parameter Name=\"label\">" + std::string(32400, 'L') + "</Parameter>",
                                      "The layout was imported, but these values could not be stored: control "
                                      "\"Edit\": label."}),
    [](const ::testing::TestParamInfo<LinkEndOntoCase>& info) { return std::string(info.param.name); });

// ---- Texts a record cannot hold: named in one alert, none dropped in silence -----------

TEST_F(XMLImportTest, TextsARecordCannotHoldAreNamedInOneAlertAndEverythingElseIsStored) {
  // The sizes are set against the 32767 limit on a control's texts together: 40000 alone is over
  // it, and 20000 plus 20000 is over only when combined.
  const std::string big(40000, 'A');
  const std::string half(20000, 'B');
  const std::string help(20000, 'H');
  const auto control = [](const std::string& name, const std::string& parameters) {
    return "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\"><Parameter Name=\"ctrlName\">" + name + "</Parameter>" +
           parameters + "</Control>";
  };
  Import(Document("", control("Big", "<Parameter Name=\"label\">" + big + "</Parameter>") +
                          control("Both", "<Parameter Name=\"label\">" + half +
                                              "</Parameter><Parameter Name=\"helpText\">" + help + "</Parameter>") +
                          control("Fine", "<Parameter Name=\"label\">Fine</Parameter>") +
                          "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\"><Parameter Name=\"label\">" + big +
                          "</Parameter></Control>"));
  // Values are named in document order. For Big, the label. For Both, only helpText, which pushed
  // the total over after the label was stored. For the fourth, which has no ctrlName, "Control
  // element 4".
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(AlertSeen{standin::AlertKind::kCritical,
                                    "The layout was imported, but these values could not be stored: control \"Big\": "
                                    "label; control \"Both\": helpText; Control element 4: label.",
                                    "A control's texts together hold at most 32767 characters. Those parameters kept "
                                    "the values they had; everything else was imported."}));
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_THAT(objects, SizeIs(4));
  // The refused label keeps the kind's own value; everything else is stored.
  EXPECT_EQ(objects[0].parameters.at("label"), "None");
  EXPECT_EQ(objects[0].parameters.at("ctrlName"), "Big");
  EXPECT_EQ(objects[1].parameters.at("label"), half);
  // Both's refused helpText keeps its own value, which is empty.
  EXPECT_EQ(objects[1].parameters.at("helpText"), "");
  EXPECT_EQ(objects[2].parameters.at("label"), "Fine");
}

// The worst case a record takes: beside a label of 32,000 characters, the longest
// alignment list stored (the record's last text) ends the texts where the record's
// offsets reach, so the drawing saved with it opens again and saves to the same bytes;
// one character more is refused and named, though it would start within their reach.
TEST_F(XMLImportTest, TheLongestLastTextARecordTakesLeavesADrawingThatOpensAgain) {
  // Imports, into a fresh empty drawing, a 32000-character label plus an alignment list of the
  // given length. It is true when the only alert is the done message, that is, when the list was
  // stored.
  const auto alignmentsStored = [this](std::size_t length) {
    OpenEmptyDrawing("Dialog");
    Import(Document("",
                    "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\"><Parameter Name=\"ctrlName\">Long"
                    "</Parameter><Parameter Name=\"label\">" +
                        std::string(32000, 'L') + "</Parameter><Parameter Name=\"__arrAlignments\">" +
                        std::string(length, 'A') + "</Parameter></Control>"));
    return Seen(Alerts()) == std::vector<AlertSeen>{{standin::AlertKind::kInformation, kImportDone, ""}};
  };
  std::size_t stored = 0;
  // 0 counts as stored and 1000 is asserted refused just below; the search keeps this pair as its
  // bounds throughout.
  std::size_t refused = 1000;
  ASSERT_FALSE(alignmentsStored(refused));
  // Bisection: each round imports at the midpoint, first 500, and moves whichever bound it
  // matched, until refused is stored + 1 and stored is the longest length accepted.
  while (refused - stored > 1) {
    const std::size_t length = (stored + refused) / 2;
    (alignmentsStored(length) ? stored : refused) = length;
  }
  // Fails if no length up to 999 could be stored at all.
  ASSERT_GT(stored, 0u);

  // The import is repeated at the found length, since the search's last import may have been a
  // refused one.
  ASSERT_TRUE(alignmentsStored(stored));
  const std::string saved = SavedDrawing();
  OpenDrawing(saved);
  // Opening the saved drawing and saving it again must give the same text.
  EXPECT_EQ(golden::UnifiedDiff(saved, SavedDrawing(), "saved", "opened and saved again"), "");

  // One character more is refused; this import's alert is the one checked next.
  EXPECT_FALSE(alignmentsStored(refused));
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(AlertSeen{standin::AlertKind::kCritical,
                                    "The layout was imported, but these values could not be stored: control \"Long\": "
                                    "__arrAlignments.",
                                    "A control's texts together hold at most 32767 characters. Those parameters kept "
                                    "the values they had; everything else was imported."}));
}

// A plain real is a finite number short enough to be written back whole, and a place
// fits the whole numbers the document holds it in. Any other is refused and named;
// the parameter keeps the kind's own value, and the layout then exports, imports and
// exports again to the same bytes.
TEST_F(XMLImportTest, NumbersThatCannotBeStoredAsGivenAreNamedAndTheExportIsStable) {
  // place holds the raw x and y attributes, so places that cannot be stored can be written
  // directly.
  const auto control = [](const std::string& name, const std::string& place, const std::string& parameters) {
    return "<Control name=\"FormwrightControl\" " + place + "><Parameter Name=\"ctrlName\">" + name + "</Parameter>" +
           parameters + "</Control>";
  };
  // Far's 1e308 cannot be held as a whole-number place and -inf is not finite. Fine's x and y are
  // 2147483647 and -2147483648, the ends of a 32-bit integer, and are taken.
  Import(Document("", control("Far", "x=\"1e308\" y=\"-inf\"", "") +
                          control("Wide", "x=\"0\" y=\"0\"", "<Parameter Name=\"__groupWidth\">1e308</Parameter>") +
                          control("Endless", "x=\"0\" y=\"0\"", "<Parameter Name=\"__drawWidth\">inf</Parameter>") +
                          control("Anchor", "x=\"0\" y=\"0\"", "<Parameter Name=\"__rightLinkX\">nan</Parameter>") +
                          control("Fine", "x=\"2147483647\" y=\"-2147483648\"",
                                  "<Parameter Name=\"__drawWidth\">1e200</Parameter>")));
  // Wide's 1e308 is finite, but written whole with three decimals it would take 313 characters
  // (309 digits and ".000"), against 205 for Fine's 1e200. nan, like inf, is refused.
  EXPECT_THAT(Seen(Alerts()),
              ElementsAre(AlertSeen{standin::AlertKind::kCritical,
                                    "The layout was imported, but these values could not be stored: control \"Far\": "
                                    "x, y; control \"Wide\": __groupWidth; control \"Endless\": __drawWidth; "
                                    "control \"Anchor\": __rightLinkX.",
                                    "A control's texts together hold at most 32767 characters; a place or number must "
                                    "be a finite number that can be written back whole. Those values were not taken; "
                                    "everything else was imported."}));
  const std::vector<LayerObject> objects = ActiveLayerObjects();
  ASSERT_THAT(objects, SizeIs(5));
  // Far's refused place falls back to 0, 0, and each refused number keeps the kind's own 0,
  // written "0.000".
  EXPECT_EQ(objects[0].x, 0);
  EXPECT_EQ(objects[0].y, 0);
  EXPECT_EQ(objects[1].parameters.at("__groupWidth"), "0.000");
  EXPECT_EQ(objects[2].parameters.at("__drawWidth"), "0.000");
  EXPECT_EQ(objects[3].parameters.at("__rightLinkX"), "0.000");
  // Large, but its 205 characters are written back whole.
  EXPECT_EQ(std::stod(objects[4].parameters.at("__drawWidth")), 1e200);
  EXPECT_EQ(objects[4].x, 2147483647);
  EXPECT_EQ(objects[4].y, -2147483648.0);

  // The round trip is export, import into an empty drawing, export again; identical files show the
  // kept values read back exactly as written.
  const std::optional<std::string> first = ExportTo("first.xml");
  ASSERT_TRUE(first.has_value());
  OpenEmptyDrawing("Dialog");
  host_.Alerts().Clear();
  ImportFrom("first.xml");
  ExpectImported();
  const std::optional<std::string> second = ExportTo("second.xml");
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(golden::UnifiedDiff(*first, *second, "first.xml", "second.xml"), "");
}

TEST_F(XMLImportTest, ALongListOfTextsNotStoredStillShowsItsSentenceWhole) {
  std::string controls;
  // Thirty controls, each with a 33000-character label over the limit, so every one of them is
  // named in the single alert.
  for (int i = 0; i < 30; ++i)
    controls += "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\"><Parameter Name=\"ctrlName\">Control" +
                std::to_string(i) + "</Parameter><Parameter Name=\"label\">" + std::string(33000, 'x') +
                "</Parameter></Control>";
  Import(Document("", controls));
  ASSERT_THAT(Alerts(), SizeIs(1));
  const std::string text = Alerts()[0].text;
  // The alert text stays within 255 characters, so the list of names is cut short and ends with "
  // more." instead of naming them all.
  EXPECT_LE(text.size(), 255u);
  // rfind from position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(
      text.rfind("The layout was imported, but these values could not be stored: control \"Control0\": label; ", 0),
      0u);
  EXPECT_NE(text.find(" more."), std::string::npos) << text;
}

// ---- The dialog, and documents that cannot be imported ---------------------------------

TEST_F(XMLImportTest, TheOpenDialogOffersXMLFilesAndScripts) {
  // An empty layout with no controls is still a document that imports.
  Import(Document("", ""));
  ExpectImported();
  ASSERT_EQ(host_.FileChooser().Dialogs().size(), 1u);
  const standin::ChooserDialog& dialog = host_.FileChooser().Dialogs()[0];
  EXPECT_FALSE(dialog.forSaving);
  EXPECT_EQ(dialog.settings.title, "Import Layout");
  ASSERT_EQ(dialog.settings.filters.size(), 1u);
  // One filter offers both XML and PlanoScript files. A .pls file is read between its {<BEGIN_XML>
  // and <END_XML>} markers, as the refusal cases show.
  EXPECT_EQ(dialog.settings.filters[0].extensions, "xml;pls");
  EXPECT_EQ(dialog.settings.filters[0].label, "Formwright layout (XML or PlanoScript)");
  EXPECT_EQ(dialog.settings.selector19Argument, 0);
}

TEST_F(XMLImportTest, TheImportRunsWithUpdatesOffAndLeavesThemOn) {
  host_.Recorder().Clear();
  Import(Document("", "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\"/>"));
  ExpectImported();
  std::vector<int64_t> switches;
  for (const standin::RecordedCall& call : host_.Recorder().CallsOf(Svc::EnableUpdates::kNumber))
    switches.push_back(std::get<int64_t>(call.arguments.at(0)));
  // The recorded arguments are read as int64: updates are switched off twice before they are
  // switched on twice.
  EXPECT_THAT(switches, ElementsAre(0, 0, 1, 1));
}

class XMLImportRefusalTest : public XMLImportTest {
 protected:
  // A layer with a control and stored settings, which a refused import must leave as they are.
  void SetUp() override {
    XMLImportTest::SetUp();
    OpenDrawing(FixtureText("objects.drawing"));
    StoreLayoutData([](Formwright::CLayoutData& layout) {
      layout.Name = "Kept";
      layout.SetVariables({{"gKept", "INTEGER", "1", "1"}});
    });
    // The saved drawing after setup; each refusal must leave it unchanged, which is compared as a
    // diff.
    before_ = SavedDrawing();
  }

  // The alert names the file and, in its advice, why it was refused.
  void ExpectRefusedAndUnchanged(const std::string& fileName, const char* why) {
    // The alert names the file by its full run path after kImportFailed, and its advice is the
    // cause passed in.
    EXPECT_THAT(Seen(Alerts()),
                ElementsAre(AlertSeen{standin::AlertKind::kCritical, kImportFailed + RunPath(fileName), why}));
    EXPECT_EQ(golden::UnifiedDiff(before_, SavedDrawing(), "before", "after"), "");
  }

  std::string before_;
};

struct RefusedFile {
  const char* name;
  const char* fileName;
  std::string content;
  const char* why;  // the alert's advice
};

void PrintTo(const RefusedFile& c, std::ostream* out) { *out << c.name; }

class XMLImportRefusedFileTest : public XMLImportRefusalTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(XMLImportRefusedFileTest, IsReportedWithItsCauseAndChangesNothing) {
  Import(GetParam().content, GetParam().fileName);
  ExpectRefusedAndUnchanged(GetParam().fileName, GetParam().why);
}

// There are two causes. A file with no well-formed XML is not XML: malformed, empty, or only line
// breaks between the markers. A well-formed file is not a layout if it has another root or no
// LayoutData, a name ending in neither .xml nor .pls, or a .pls with a missing or reversed marker.
INSTANTIATE_TEST_SUITE_P(
    Files, XMLImportRefusedFileTest,
    ::testing::Values(
        RefusedFile{"Malformed", "malformed.xml", std::string(kDeclaration) + "<Formwright><LayoutData></Formwright>",
                    kImportNotXML},
        RefusedFile{"Empty", "empty.xml", "", kImportNotXML},
        RefusedFile{"AnotherRoot", "other.xml", std::string(kDeclaration) + "<Layout><LayoutData/></Layout>",
                    kImportNotALayout},
        RefusedFile{"NoLayoutData", "bare.xml",
                    std::string(kDeclaration) + "<Formwright><Controls><Control/></Controls></Formwright>",
                    kImportNotALayout},
        RefusedFile{"AnotherExtension", "layout.txt", Document("", ""), kImportNotALayout},
        RefusedFile{"NoExtension", "layout", Document("", ""), kImportNotALayout},
        RefusedFile{"ScriptWithoutEndMarker", "noend.pls", "{<BEGIN_XML>\n" + Document("", "") + "\n",
                    kImportNotALayout},
        RefusedFile{"ScriptWithoutBeginMarker", "nobegin.pls", Document("", "") + "<END_XML>}\n", kImportNotALayout},
        // Line breaks alone are no XML document: there is no root.
        RefusedFile{"ScriptWithOnlyLineBreaksBetweenTheMarkers", "blank.pls", "{<BEGIN_XML>\n\n\n<END_XML>}\n",
                    kImportNotXML},
        RefusedFile{"ScriptWithTheEndMarkerFirst", "reversed.pls",
                    "{<END_XML>}\n{<BEGIN_XML>\n" + Document("", "") + "\n", kImportNotALayout},
        RefusedFile{"ScriptWithMalformedXML", "broken.pls", "{<BEGIN_XML>\n<Formwright><LayoutData>\n<END_XML>}\n",
                    kImportNotXML}),
    [](const ::testing::TestParamInfo<RefusedFile>& info) { return info.param.name; });

TEST_F(XMLImportRefusalTest, AFileThatCannotBeReadIsReportedSoAndChangesNothing) {
  // A missing file is reported as unreadable for both extensions.
  for (const char* fileName : {"nowhere.xml", "nowhere.pls"}) {
    host_.Alerts().Clear();
    ImportFrom(fileName);
    ExpectRefusedAndUnchanged(fileName, kImportUnreadable);
  }
  WriteRunFile("locked.xml", Document("", ""));
  // The file exists but opening it fails; it is still reported as unreadable.
  host_.Files().FailOpensOf("locked.xml");
  host_.Alerts().Clear();
  ImportFrom("locked.xml");
  ExpectRefusedAndUnchanged("locked.xml", kImportUnreadable);
}

TEST_F(XMLImportRefusalTest, ACancelledDialogChangesNothingAndSaysNothing) {
  host_.Alerts().Clear();
  host_.FileChooser().QueueCancel();
  // The routine is run directly, so the queued cancel answers its open dialog.
  RunRoutine(kImportLayout);
  EXPECT_THAT(Alerts(), IsEmpty());
  EXPECT_EQ(golden::UnifiedDiff(before_, SavedDrawing(), "before", "after"), "");
}

TEST_F(XMLImportRefusalTest, WithoutPlanorasXMLServiceTheImportIsReported) {
  WriteRunFile("layout.xml", Document("", ""));
  host_.Interfaces().Refuse(Planora::IID_IHostXMLDocument);
  host_.Alerts().Clear();
  ImportFrom("layout.xml");
  // Without the XML service the file cannot be read, so the cause given is kImportUnreadable
  // rather than kImportNotXML.
  ExpectRefusedAndUnchanged("layout.xml", kImportUnreadable);
}

// Stored settings that cannot be read are replaced only when the user says so.
class XMLImportOverUnreadableSettingsTest : public XMLImportTest {
 protected:
  // Stored settings the reader cannot take; looked for verbatim in the saved drawing.
  static constexpr const char* kUnreadableBlock = "  data \"LDOD\" 2A\n";
  void SetUp() override {
    XMLImportTest::SetUp();
    OpenDrawing(std::string("standin-drawing 1\nlayer \"Dialog\" active\n") + kUnreadableBlock + "end\n");
  }
  // A valid document with Name "New" and one control, so a replacement shows in both the settings
  // and the objects.
  const std::string document_ = Document("<Name>New</Name>", "<Control name=\"FormwrightControl\" x=\"0\" y=\"0\"/>");
};

// The user's own choice stops the import; the good file is not blamed for it.
TEST_F(XMLImportOverUnreadableSettingsTest, KeepingThemStopsTheImportWithoutBlamingTheFile) {
  // Cancel answers the question about replacing the unreadable settings.
  host_.Alerts().QueueAnswer(standin::kAlertCancel);
  Import(document_);
  ASSERT_THAT(Alerts(), SizeIs(1));
  EXPECT_EQ(Alerts()[0].kind, standin::AlertKind::kQuestion);
  // The block stays and no object was made. The question is the only alert, so no failure is
  // reported against the file.
  EXPECT_NE(SavedDrawing().find(kUnreadableBlock), std::string::npos);
  EXPECT_THAT(ActiveLayerObjects(), IsEmpty());
}

TEST_F(XMLImportOverUnreadableSettingsTest, ReplacingThemImports) {
  host_.Alerts().QueueAnswer(standin::kAlertOK);
  Import(document_);
  ASSERT_THAT(Alerts(), SizeIs(2));
  EXPECT_EQ(Alerts()[0].kind, standin::AlertKind::kQuestion);
  EXPECT_EQ(Seen(Alerts())[1], (AlertSeen{standin::AlertKind::kInformation, kImportDone, ""}));
  // Answering OK removes the block, stores the document's Name and makes its one control; the
  // question comes before the done message.
  EXPECT_EQ(SavedDrawing().find(kUnreadableBlock), std::string::npos);
  EXPECT_NE(DescribeLayoutData().find("Name \"New\""), std::string::npos);
  EXPECT_THAT(ActiveLayerObjects(), SizeIs(1));
}

}  // namespace
