// Saving and opening the drawing: a drawing made through the services goes through a
// file and comes back the same, to the byte; malformed files are refused by line and
// leave the drawing in memory as it was.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "planora/standin/DrawingFile.h"
#include "planora/standin/DrawingServices.h"
#include "planora/standin/ParametricKinds.h"
#include "planora/standin/RecordBlocks.h"
#include "planora/standin/tests/DrawingFixture.h"

namespace drawing_test {
namespace {

using standin::FieldData;
using standin::ObjectType::kRecord;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Drawing tests that also save the content to text and open text back into the host's drawing.
class FileTest : public DrawingTest {
 public:
  // The returned text is kept even when saving reports an error; the error only fails the test.
  std::string Saved() {
    const standin::SavedDrawing saved = standin::SaveDrawing(Content());
    EXPECT_EQ(saved.error, "");
    return saved.text;
  }

  // Opens the text into the host's drawing; the error, or "" when it opened.
  std::string Open(const std::string& text) {
    // The file is read into new content of its own, using the host's handles and the major version
    // then in force. The drawing is replaced only when content comes back, so a refused file
    // leaves the drawing as it was.
    standin::OpenedDrawing opened = standin::OpenDrawing(text, host_.Handles(), host_.Settings().MajorVersion());
    if (opened.content) host_.Drawing().ReplaceContent(std::move(opened.content));
    return opened.error;
  }

  // Reads field index of a record. It decodes the format's field list with the format kind of the
  // current major version, then the record's block with the record kind of that version. Indices
  // start at 1: field 1 is the first text below, field 7 the 300-character one.
  FieldData Value(HostHandle record, int index) {
    const HostHandle format = HostGetRecordFormat(gHostCallback, record);
    const int major = host_.Settings().MajorVersion();
    const auto fields = standin::DecodeFormatBlock(standin::FormatKindOf(major), Content().BlockOf(format));
    return standin::DecodeFieldValue(standin::RecordKindOf(major), fields->fields, Content().BlockOf(record), index);
  }

  // A drawing with something of every kind a file holds.
  void MakeRichDrawing() {
    // By the packing Pair shows, 0x00D70000 gives low index 0 and high index 0xD7 in both pairs.
    Ops().setDefaultColors(gHostServices, 0x00D70000, 0x00D70000);
    Ops().setDefaultPenPattern(gHostServices, 2);
    const HostHandle first = HostGetActiveLayer(gHostCallback);
    // The name holds a quote, a backslash and a line feed, so saving must carry all three inside a
    // quoted text. The open test reads it back exactly.
    const HostHandle annex = NewLayer("Annex \"B\"\\\n");
    // Set in the content directly, then read back through a service after the round trip.
    Content().Find(annex)->elevation = 3.5;
    // The controls and link below are made while this layer is active; the last line makes it
    // active again before saving.
    Content().SetActiveLayer(annex);

    // A format of the drawing's own, with every value kind, and a record of it on the first layer.
    const std::vector<standin::FieldEntry> fields = standin::LayOutFileFields({{4, "Active Class Std"},
                                                                               {1, "Count", 2, 1},
                                                                               {3, "Width", 0, 3},
                                                                               {2, "Shown"},
                                                                               {17, "Span"},
                                                                               {6, "Blob"},
                                                                               {8, "Note"}});
    // The layout version given to the block builder and the one stored on each object are both 13,
    // and must agree.
    standin::DrawingObject& format =
        Content().NewFormat("Setup Record_10", standin::BuildFormatBlock(13, fields, false));
    format.layoutVersion = 13;
    // Seven defaults for the seven fields, matched by position; one holds an empty FieldData. The
    // record holding them is attached to the format itself, while the record of values is attached
    // to the first layer.
    const std::vector<FieldData> defaults{std::string("Std"), int32_t{-7},       0.1, true, standin::LongPair{1, -2},
                                          FieldData{},        std::string("odd")};
    standin::DrawingObject& defaultRecord =
        Content().NewObjectWithBytes(kRecord, standin::BuildRecordBlock(13, fields, defaults));
    defaultRecord.format = format.handle;
    defaultRecord.layoutVersion = 13;
    Content().AttachAux(format.handle, defaultRecord.handle);
    // Values at the edges: a text with a quote, a backslash, a tab and byte 0xFF; INT32_MAX;
    // -1e-300; a pair holding INT32_MIN; and a 300-character text, longer than a counted string's
    // 255.
    const std::vector<FieldData> values{std::string("quote \" back \\ tab \t byte \xFF"),
                                        int32_t{2147483647},
                                        -1e-300,
                                        false,
                                        standin::LongPair{-2147483647 - 1, 0},
                                        FieldData{},
                                        std::string(300, 'x')};
    standin::DrawingObject& record =
        Content().NewObjectWithBytes(kRecord, standin::BuildRecordBlock(13, fields, values));
    record.format = format.handle;
    record.layoutVersion = 13;
    Content().AttachAux(first, record.handle);
    // 256 bytes, each of the values 0 to 255 once, so every byte must survive the file. The copy
    // writes through the handle, which points to a pointer to the block.
    std::vector<unsigned char> everyByte(256);
    for (int i = 0; i < 256; ++i) everyByte[i] = static_cast<unsigned char>(i);
    const HostHandle data = HostNewAuxData(gHostCallback, first, Planora::FourCharCode("LDOD"), 256);
    std::copy(everyByte.begin(), everyByte.end(), static_cast<unsigned char*>(*static_cast<void**>(data)));
    // A zero-length block, so an empty data item must round-trip too.
    HostNewAuxData(gHostCallback, first, Planora::FourCharCode("EMPT"), 0);

    // Controls and a link on the active layer; one control with a member.
    const HostHandle control = NewControl(12.5, -3, 30);
    SetName(control, "First control");
    HostSetObjectSelected(gHostCallback, control, true);
    {
      // While this scope is open, new objects become members of the control: the line first, then
      // the caption. The open test expects exactly two members, with the text second.
      standin::DrawingModel::RegenerationScope drawing(host_.Drawing(), control);
      NewLine(0, 0, 40, -16);
      const std::vector<unsigned char> caption = Counted("Say \"OK\"");
      // HostPoint2D holds y before x (NewLine builds it so as well), so {-2, 3} is x 3 and y -2,
      // as the open test checks.
      const HostPoint2D at{-2, 3};
      HostCreateText(gHostCallback, caption.data(), &at, 0, 0.0);
    }
    NewControl(60, 0);
    const std::vector<unsigned char> linkKind = Counted("Formwright Link");
    const HostPoint2D origin{0, 0};
    // A link made as a parametric, whose endpoints are then set: from x 40 to x 60 at y -8.
    const HostHandle link = HostCreateParametric(gHostCallback, linkKind.data(), &origin, 0);
    const HostPoint2D from{-8, 40};
    const HostPoint2D to{-8, 60};
    HostSetLineEndpoints(gHostCallback, link, &from, &to);

    // Shapes of every kind in a group on the first layer.
    Content().SetActiveLayer(first);
    // The group sits on the first layer and receives the shapes below. Shapes made through
    // services land on the active layer and are moved into the group.
    const HostHandle group = NewGroup(first);
    const HostHandle rectangle = NewRectangle(group, HostRect{1, 0, -1, 2});
    Ops().setObjectColors(gHostServices, rectangle, 0x00010002, 0x00030004);
    Ops().setObjectFillPattern(gHostServices, rectangle, 0);
    const HostHandle polygon = HostCreatePolygon(gHostCallback);
    for (const auto& [point, kind] : {std::pair{HostPoint2D{0, 0}, 0}, std::pair{HostPoint2D{1, 1}, 3}})
      HostAddVertex(gHostCallback, polygon, &point, kind, kind == 3 ? 0.5 : 0, 0);
    HostSetPolygonClosed(gHostCallback, polygon, true);
    HostMoveObjectToLayer(gHostCallback, polygon, group);
    const HostRect box{2, -2, -2, 2};
    HostMoveObjectToLayer(gHostCallback, HostCreateArc(gHostCallback, &box, 45, 270), group);
    // Both locus kinds, made in the content directly with a start point and a z.
    for (const int16_t type : {standin::ObjectType::kLocus2D, standin::ObjectType::kLocus3D}) {
      standin::DrawingObject& locus = Content().NewObject(type);
      locus.start = standin::Point{0.1, 0.2};
      locus.z = 0.3;
      Content().AppendMember(group, locus.handle);
    }
    Content().SetActiveLayer(annex);
  }
};

// Saving the opened drawing must give the first text byte for byte, so the file carries everything
// the saver writes.
TEST_F(FileTest, SaveOpenSaveGivesTheSameBytes) {
  MakeRichDrawing();
  const std::string first = Saved();
  ASSERT_EQ(Open(first), "");
  EXPECT_EQ(Saved(), first);
}

// The opened content is new, so each object is found again by active layer, by name, or as the
// first layer.
TEST_F(FileTest, AnOpenedDrawingAnswersTheServicesAsTheSavedOneDid) {
  MakeRichDrawing();
  ASSERT_EQ(Open(Saved()), "");

  const HostHandle annex = HostGetActiveLayer(gHostCallback);
  EXPECT_EQ(NameOf(annex), "Annex \"B\"\\\n");
  double elevation = 0;
  EXPECT_TRUE(HostCallService(gHostCallback, 1000, annex, &elevation));
  EXPECT_EQ(elevation, 3.5);

  // The name is saved as "First control"; this lookup succeeds with a lower-case f.
  const HostHandle control = ByName("first control");
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(TypeOf(control), standin::ObjectType::kParametric);
  EXPECT_TRUE(Content().Find(control)->selected);
  ASSERT_EQ(Members(control).size(), 2u);
  const standin::DrawingObject& caption = *Content().Find(Members(control)[1]);
  EXPECT_EQ(caption.type, standin::ObjectType::kText);
  EXPECT_EQ(caption.text, "Say \"OK\"");
  EXPECT_EQ(caption.start.x, 3);
  EXPECT_EQ(caption.start.y, -2);
  Planora::HostMatrix matrix{};
  HostGetEntityMatrix(gHostCallback, control, &matrix);
  EXPECT_EQ(matrix.offset[0], 12.5);
  const HostHandle record = HostFindAuxObject(gHostCallback, control, kRecord);
  EXPECT_EQ(HostGetRecordFormat(gHostCallback, record), ByName("FormwrightControl"));
  // Field 6 of the control's record reads "None", a value this drawing never set.
  EXPECT_EQ(Value(record, 6), FieldData{std::string("None")});

  const HostHandle firstLayer = Content().Layers().front();
  const HostHandle plainRecord = HostFindAuxObject(gHostCallback, firstLayer, kRecord);
  EXPECT_EQ(Value(plainRecord, 1), FieldData{std::string("quote \" back \\ tab \t byte \xFF")});
  EXPECT_EQ(Value(plainRecord, 5), (FieldData{standin::LongPair{-2147483647 - 1, 0}}));
  EXPECT_EQ(Value(plainRecord, 7), FieldData{std::string(300, 'x')});
  // The aux data must come back with all 256 bytes in order.
  const HostHandle data = HostFindAuxData(gHostCallback, firstLayer, Planora::FourCharCode("LDOD"));
  ASSERT_NE(data, nullptr);
  const std::vector<uint8_t> bytes = Content().BlockOf(data);
  ASSERT_EQ(bytes.size(), 256u);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(bytes[i], i);
}

// After switching to major version 9, the same file opens, and the record reads through that
// version's layout: field 4 is 4 and field 44 an empty text. Saving then gives the original text,
// so the text does not change with the major version.
TEST_F(FileTest, ADrawingSavedUnderOneVersionOpensUnderAnother) {
  MakeRichDrawing();
  const std::string saved = Saved();
  host_.Settings().SetMajorVersion(9);
  ASSERT_EQ(Open(saved), "");
  const HostHandle record = HostFindAuxObject(gHostCallback, ByName("First control"), kRecord);
  EXPECT_EQ(Value(record, 4), FieldData{int32_t{4}});
  EXPECT_EQ(Value(record, 44), FieldData{std::string()});
  EXPECT_EQ(Saved(), saved);
}

// The error names the field "__UUID". Saving to a file must then report "cannot save the drawing"
// and leave no file, removed beforehand so that no earlier run can leave one.
TEST_F(FileTest, ARecordThatCannotBeReadMakesTheSaveFailAndWritesNoFile) {
  const HostHandle control = NewControl();
  const HostHandle record = HostFindAuxObject(gHostCallback, control, kRecord);
  // The first text slot now claims a text far beyond the block.
  auto* bytes = static_cast<uint8_t*>(*static_cast<void**>(record));
  bytes[46] = 0xFF;
  bytes[47] = 0x7F;
  EXPECT_THAT(standin::SaveDrawing(Content()).error, HasSubstr("__UUID"));

  // The process id keeps concurrent runs from sharing one temporary file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("standin-drawing-unsaved-" + std::to_string(::getpid()) + ".drawing");
  std::filesystem::remove(file);
  const standin::DrawingFileResult unsaved = standin::SaveDrawingFile(host_, file);
  EXPECT_FALSE(unsaved.Succeeded());
  EXPECT_THAT(unsaved.Message(), StartsWith("cannot save the drawing"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Writes a file, empties the drawing, reads the file back and compares a fresh save. After the
// file is removed, opening it fails with "cannot read".
TEST_F(FileTest, FilesAreWrittenAndReadThroughTheHost) {
  NewControl(1, 2);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("standin-drawing-roundtrip-" + std::to_string(::getpid()) + ".drawing");
  const standin::DrawingFileResult written = standin::SaveDrawingFile(host_, file);
  ASSERT_TRUE(written.Succeeded()) << written.Message();
  EXPECT_EQ(written.Message(), "");
  const std::string saved = Saved();
  standin::ResetDrawing(host_);
  EXPECT_TRUE(Members(HostGetActiveLayer(gHostCallback)).empty());
  const standin::DrawingFileResult read = standin::OpenDrawingFile(host_, file);
  ASSERT_TRUE(read.Succeeded()) << read.Message();
  EXPECT_EQ(Saved(), saved);
  std::filesystem::remove(file);
  const standin::DrawingFileResult missing = standin::OpenDrawingFile(host_, file);
  EXPECT_FALSE(missing.Succeeded());
  EXPECT_THAT(missing.Message(), StartsWith("cannot read"));
}

// The sample must open with at least two controls on its active layer and save back to exactly its
// own bytes. So it is stored in the form the saver writes.
TEST_F(FileTest, TheSampleDrawingIsCanonical) {
  const std::filesystem::path sample = std::filesystem::path(STANDIN_EXAMPLES_DIR) / "sample.drawing";
  std::ifstream in(sample, std::ios::binary);
  ASSERT_TRUE(in) << sample;
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(Open(text), "");
  int controls = 0;
  for (const HostHandle object : Members(HostGetActiveLayer(gHostCallback))) {
    const HostHandle record = HostFindAuxObject(gHostCallback, object, kRecord);
    if (record != nullptr && HostGetRecordFormat(gHostCallback, record) == ByName("FormwrightControl")) ++controls;
  }
  EXPECT_GE(controls, 2);
  EXPECT_EQ(Saved(), text);
}

struct MalformedCase {
  const char* name;
  std::string text;
  std::string error;
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

class MalformedTest : public FileTest, public ::testing::WithParamInterface<MalformedCase> {};

// A line is drawn and saved before the refused open; afterwards both the saved text and the line's
// type must be unchanged.
TEST_P(MalformedTest, IsRefusedByLineAndTheDrawingStaysAsItWas) {
  const HostHandle line = NewLine(0, 0, 1, 1);
  const std::string before = Saved();
  const std::string error = Open(GetParam().text);
  EXPECT_THAT(error, StartsWith(GetParam().error));
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(TypeOf(line), standin::ObjectType::kLine);
}

const std::string kHeader = "standin-drawing 1\n";

std::string Nested(int depth) {
  std::string text = kHeader + "layer \"L\"\n";
  for (int i = 0; i < depth; ++i) text += "group \"\"\n";
  for (int i = 0; i < depth; ++i) text += "end\n";
  return text + "end\n";
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedTest,
    ::testing::Values(
        MalformedCase{"Empty", "", "line 1: the file is empty"},
        MalformedCase{"OtherFormat", "standin-drawing 2\n", "line 1: the file does not start with"},
        MalformedCase{"NoLayer", kHeader + "# only a comment\n", "line 2: the drawing has no layer"},
        MalformedCase{"UnknownStatement", kHeader + "\nshape \"x\"\n", "line 3: expected format or layer"},
        MalformedCase{"LayerNotClosed", kHeader + "layer \"L\"\n  line \"a\"\n    points 0 0 1 1\n  end\n",
                      "line 2: layer is not closed by end"},
        MalformedCase{"OpenQuote", kHeader + "layer \"L\n", "line 2: a text is not closed"},
        MalformedCase{"BadEscape", kHeader + "layer \"L\\q\"\nend\n", "line 2: a text has a backslash"},
        // The words of every line are checked before any statement is read.
        MalformedCase{"BadEscapeBelowABadStatement", kHeader + "shape \"x\"\nlayer \"L\\q\"\nend\n",
                      "line 3: a text has a backslash"},
        MalformedCase{"LongName", kHeader + "layer \"" + std::string(64, 'n') + "\"\nend\n",
                      "line 2: a name has more than 63"},
        MalformedCase{"RectangleWithoutBox", kHeader + "layer \"L\"\nrectangle \"r\"\nend\nend\n",
                      "line 3: rectangle without box"},
        MalformedCase{"InvertedBox", kHeader + "layer \"L\"\nrectangle \"r\"\nbox 0 0 1 1\nend\nend\n",
                      "line 3: the box of rectangle is inverted"},
        MalformedCase{"ShapeStatementOfAnotherKind",
                      kHeader + "layer \"L\"\nline \"l\"\npoints 0 0 1 1\npoint 0 0\nend\nend\n",
                      "line 5: unexpected in line: point"},
        MalformedCase{"MemberOfAShape", kHeader + "layer \"L\"\nline \"l\"\npoints 0 0 1 1\nline \"m\"\nend\nend\n",
                      "line 5: unexpected in line: line"},
        MalformedCase{"MatrixTooShort", kHeader + "layer \"L\"\nmatrix 1 0 0 0 1 0 0 0 1 0 0\nend\n",
                      "line 3: expected: matrix <12 reals>"},
        MalformedCase{"MatrixTwice",
                      kHeader + "layer \"L\"\nmatrix 1 0 0 0 1 0 0 0 1 0 0 0\nmatrix 1 0 0 0 1 0 0 0 1 0 0 0\nend\n",
                      "line 4: matrix is given twice"},
        MalformedCase{"NotANumber", kHeader + "layer \"L\"\nelevation high\nend\n", "line 3: not a real number"},
        MalformedCase{"ColourOutOfRange", kHeader + "defaults 0 0 65536 0 1 2\n", "line 2: not an integer from 0"},
        MalformedCase{"DefaultsAfterALayer", kHeader + "layer \"L\"\nend\ndefaults 0 0 0 0 1 2\n",
                      "line 4: defaults come before"},
        MalformedCase{"TwoActiveLayers", kHeader + "layer \"A\" active\nend\nlayer \"B\" active\nend\n",
                      "line 4: a second layer is marked active"},
        MalformedCase{"UnknownFlag", kHeader + "layer \"A\" visible\nend\n", "line 2: unexpected word: visible"},
        MalformedCase{"HostKindRedefined", kHeader + "format \"formwrightcontrol\" parametric\nend\n",
                      "line 2: the host defines the format"},
        MalformedCase{"FormatAfterALayer", kHeader + "layer \"A\"\nend\nformat \"F\"\nend\n",
                      "line 4: formats come before every layer"},
        MalformedCase{"FieldWithoutItsValue", kHeader + "format \"F\"\nfield 1 0 0 \"Count\"\nend\n",
                      "line 3: expected integer value"},
        MalformedCase{"RecordOfNoFormat", kHeader + "layer \"L\"\nrecord \"Nothing\"\nend\nend\n",
                      "line 3: no format named \"Nothing\""},
        MalformedCase{"RecordFieldUnknown",
                      kHeader + "layer \"L\"\nparametric \"\"\nrecord \"FormwrightControl\"\ntext \"colour\" \"red\"\n"
                                "end\nend\nend\n",
                      "line 5: \"FormwrightControl\" has no field \"colour\""},
        MalformedCase{"RecordKindMismatch",
                      kHeader + "layer \"L\"\nparametric \"\"\nrecord \"FormwrightControl\"\ntext \"ctrlID\" \"4\"\n"
                                "end\nend\nend\n",
                      "line 5: the field \"ctrlID\" holds a integer, not a text"},
        MalformedCase{"IntegerOutOfRange",
                      kHeader + "layer \"L\"\nparametric \"\"\nrecord \"FormwrightControl\"\n"
                                "integer \"ctrlID\" 2147483648\nend\nend\nend\n",
                      "line 5: not an integer from -2147483648 to 2147483647"},
        MalformedCase{"FieldTwice",
                      kHeader + "layer \"L\"\nparametric \"\"\nrecord \"FormwrightControl\"\n"
                                "boolean \"visible\" true\nboolean \"visible\" false\nend\nend\nend\n",
                      "line 6: the field \"visible\" is given twice"},
        MalformedCase{"TextsBeyondSixteenBitOffsets",
                      kHeader + "layer \"L\"\nparametric \"\"\nrecord \"FormwrightControl\"\ntext \"value\" \"" +
                          std::string(40000, 'v') + "\"\nend\nend\nend\n",
                      "line 4: the record's texts do not fit"},
        MalformedCase{"FormatBeyondSixteenBitOffsets",
                      kHeader + "format \"Wide\"\n" +
                          [] {
                            // 3300 fields, each of kind 3 and named "r": too many for the format's
                            // records, which the message reports at the format's line.
                            std::string fields;
                            for (int i = 0; i < 3300; ++i) fields += "field 3 0 0 \"r\" 0\n";
                            return fields;
                          }() +
                          "end\n",
                      "line 2: the format's records would not fit"},
        MalformedCase{"ShortTag", kHeader + "layer \"L\"\ndata \"TAG\" 00\nend\n", "line 3: a tag has four"},
        MalformedCase{"OddHex", kHeader + "layer \"L\"\ndata \"TAGS\" 0A0\nend\n", "line 3: the bytes must be hex"},
        MalformedCase{"NestedTooDeep", Nested(70), "line 67: objects are nested more than 64 deep"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drawing_test
