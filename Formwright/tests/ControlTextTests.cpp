// The texts of a control's settings: the list-format escapes, the enumeration names,
// the alignment list format, and the values a new control starts with and that
// Normalize gives it.

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ListTextEscapes.h"
#include "Formwright/tests/ModelTestHost.h"
#include "PNFC/Tools/UuidGenerator.h"
#include "planora/standin/Memory.h"

namespace model_test {
namespace {

using Formwright::CControlData;
using Formwright::EAlignEdge;
using Formwright::EAlignMode;
using Formwright::EBindKind;
using Formwright::ERealEditType;
using Formwright::ERenderMode;
using Formwright::EscapeListText;
using Formwright::EViewMode;
using Formwright::SAlignmentEntry;
using Formwright::UnescapeListText;

using ControlTextTest = ModelTest;

// Each case fixes the exact escaped form and then unescapes it again, so the test checks both the
// sequence table and that escaping is undone without loss. Because the ampersand is itself
// escaped, text that already looks like an escape sequence still comes back unchanged.
TEST_F(ControlTextTest, EscapingReplacesEverySeparatorAndUnescapingRestoresAnyText) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  const Case cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"&_:;()[].,|", "&AMP&UND&DDT&DCM&OSB&CSB&OAB&CAB&DOT&CMA&UPL"},
      {"&UND_", "&AMPUND&UND"},  // a text that already looks escaped
      {"&&", "&AMP&AMP"},
      {"a.b|c", "a&DOTb&UPLc"},
      {"&amp;", "&AMPamp&DCM"},  // sequences are upper case only
  };
  // SCOPED_TRACE tags any failure with the source text, since the empty case would otherwise give
  // no hint which row failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TXString escaped = EscapeListText(c.text);
    EXPECT_EQ(Str(escaped), c.escaped);
    EXPECT_EQ(Str(UnescapeListText(escaped)), c.text);
  }
  // Unescaping alone, where escaped and literal ampersands meet.
  EXPECT_EQ(Str(UnescapeListText("&AMPUPL")), "&UPL");
  // Only upper-case sequences are recognised, so "&upl" stays literal while the following "&UPL"
  // becomes a bar.
  EXPECT_EQ(Str(UnescapeListText("&upl&UPL")), "&upl|");
}

// The names in each table are listed in enum order, so a name's index is taken as the value it
// must parse to and the value that must write back as that name.
TEST_F(ControlTextTest, EnumerationNamesReadIgnoringCaseAndWriteAsTheTableHasThem) {
  struct Case {
    std::vector<const char*> names;
    std::function<int32_t(const TXString&)> parse;
    std::function<TXString(int32_t)> write;
  };
  const std::vector<Case> cases = {
      {{"kNone", "kFixed", "kProp"},
       [](const TXString& t) { return static_cast<int32_t>(Formwright::ParseBindKind(t)); },
       [](int32_t v) { return Formwright::BindKindToString(static_cast<EBindKind>(v)); }},
      {{"kRight", "kBottom", "kLeft", "kColumn"},
       [](const TXString& t) { return static_cast<int32_t>(Formwright::ParseAlignEdge(t)); },
       [](int32_t v) { return Formwright::AlignEdgeToString(static_cast<EAlignEdge>(v)); }},
      {{"kResize", "kShift"},
       [](const TXString& t) { return static_cast<int32_t>(Formwright::ParseAlignMode(t)); },
       [](int32_t v) { return Formwright::AlignModeToString(static_cast<EAlignMode>(v)); }},
      {{"kEditRealType_RealNumber", "kEditRealType_Angle", "kEditRealType_Dimension", "kEditRealType_CoordX",
        "kEditRealType_CoordY"},
       [](const TXString& t) { return static_cast<int32_t>(CControlData::ParseRealEditType(t)); },
       [](int32_t v) { return CControlData::RealEditTypeToString(static_cast<ERealEditType>(v)); }},
      {{"kWireframe", "kUnshadPolygon", "kShadPolygon", "kShadPolyNoLines", "kFinalShadPolygon", "kHiddenLine",
        "kDashedHiddenLine", "kOpenGL", "kFastLumora", "kFastLumoraShadows", "kFinalQualLumora", "kCustomLumora",
        "kArtisticLumora", "kSketch"},
       [](const TXString& t) { return static_cast<int32_t>(Formwright::ParseRenderMode(t)); },
       [](int32_t v) { return Formwright::RenderModeToString(static_cast<ERenderMode>(v)); }},
      {{"kTopPlan", "kFront", "kBack", "kLeft", "kRight", "kTop", "kBottom", "kRightIsom", "kLeftIsom", "kRightRIsom",
        "kLeftRIsom", "kBotRightIsom", "kBotLeftIsom", "kBotRightRIsom", "kBotLeftRIsom"},
       [](const TXString& t) { return static_cast<int32_t>(Formwright::ParseViewMode(t)); },
       [](int32_t v) { return Formwright::ViewModeToString(static_cast<EViewMode>(v)); }},
  };
  for (const Case& c : cases) {
    // The count is the number of names, so value == count is the first number outside the table
    // and is used below as an out-of-range write.
    const int32_t count = static_cast<int32_t>(c.names.size());
    for (int32_t value = 0; value < count; ++value) {
      const std::string name = c.names[static_cast<std::size_t>(value)];
      SCOPED_TRACE(name);
      std::string upper = name;
      // Casting to unsigned char before toupper keeps characters with the high bit set within the
      // range the function accepts.
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(c.parse(name.c_str()), value);
      EXPECT_EQ(c.parse(upper.c_str()), value);
      EXPECT_EQ(Str(c.write(value)), name);
    }
    SCOPED_TRACE(c.names.front());
    // Unknown, truncated or padded names all parse to 0, the first table entry; " kNone" shows
    // that leading blanks are not trimmed.
    for (const char* other : {"", "nonsense", "kNon", " kNone"}) EXPECT_EQ(c.parse(other), 0) << other;
    // Writing a value past either end of the table falls back to the first name, just as parsing
    // does.
    EXPECT_EQ(Str(c.write(count)), c.names.front());
    EXPECT_EQ(Str(c.write(-1)), c.names.front());
  }
}

TEST_F(ControlTextTest, AlignmentsAreWrittenAsTheyAreAndReadBackFromWellFormedPieces) {
  CControlData data;
  EXPECT_EQ(Str(data.FormatAlignments()), "");
  data.alignments.push_back({"Grp1", EAlignEdge::kRight, EAlignMode::kShift});
  data.alignments.push_back({"Grp2", EAlignEdge::kColumn, EAlignMode::kResize});
  // Each entry is written as group|edge|mode with a closing ';' and no escaping. Here kRight is 0,
  // kShift 1, kColumn 3 and kResize 0, taken from their positions in the name tables above.
  EXPECT_EQ(Str(data.FormatAlignments()), "Grp1|0|1;Grp2|3|0;");

  struct Case {
    const char* text;
    std::vector<std::string> appended;  // "group edge mode"
  };
  const Case cases[] = {
      {"x|1;y|2|3|4;z|1|1", {"z 1 1"}},
      {"Grp1|0|1;Grp2|3|0;", {"Grp1 0 1", "Grp2 3 0"}},
      {"a|1x|2;;b||0;c||", {"a 1 2", "b 0 0"}},  // numbers read as far as they go; "c||" has two fields
      // Groups are stored without escapes: one holding a separator is split at the next load.
      {"a;b|0|0;", {"b 0 0"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CControlData parsed;
    // The entry placed beforehand shows that ParseAlignments appends to the list and does not
    // clear it. In "x|1;y|2|3|4;z|1|1" only "z|1|1" has the three fields that are kept.
    parsed.alignments.push_back({"kept", EAlignEdge::kLeft, EAlignMode::kResize});
    parsed.ParseAlignments(c.text);
    std::vector<std::string> appended;
    // Index 0 is the "kept" entry, so only entries after it are the ones the parse added.
    for (std::size_t i = 1; i < parsed.alignments.size(); ++i) {
      const SAlignmentEntry& entry = parsed.alignments[i];
      appended.push_back(Str(entry.group) + " " + std::to_string(static_cast<int32_t>(entry.edge)) + " " +
                         std::to_string(static_cast<int32_t>(entry.mode)));
    }
    EXPECT_EQ(Str(parsed.alignments.front().group), "kept");
    EXPECT_EQ(appended, c.appended);
  }
}

TEST_F(ControlTextTest, AlignmentEntriesMatchWithGroupsIgnoringCase) {
  const SAlignmentEntry entry{"Cols", EAlignEdge::kColumn, EAlignMode::kShift};
  EXPECT_TRUE(entry == (SAlignmentEntry{"COLS", EAlignEdge::kColumn, EAlignMode::kShift}));
  EXPECT_FALSE(entry == (SAlignmentEntry{"Rows", EAlignEdge::kColumn, EAlignMode::kShift}));
  EXPECT_FALSE(entry == (SAlignmentEntry{"Cols", EAlignEdge::kLeft, EAlignMode::kShift}));
  EXPECT_FALSE(entry == (SAlignmentEntry{"Cols", EAlignEdge::kColumn, EAlignMode::kResize}));
}

// The list lives in Planora's memory, and a copy has its own.
TEST_F(ControlTextTest, TheAlignmentListIsKeptInPlanorasMemory) {
  CControlData data;
  data.alignments.push_back({"g", EAlignEdge::kBottom, EAlignMode::kShift});
  // A pointer counts as Planora memory only when it lies strictly inside a live block that was
  // handed out through the allocate service. The pointer must lie past the block's first byte and
  // before its end.
  const auto isPlanoraBlock = [this](const void* elements) {
    for (const auto& [block, live] : host_.Memory().LiveBlocks()) {
      const auto* first = static_cast<const uint8_t*>(block);
      if (elements > block && elements < first + live.size) return live.door == standin::MemoryDoor::kAllocateService;
    }
    return false;
  };
  EXPECT_TRUE(isPlanoraBlock(data.alignments.data()));

  const CControlData copy(data);
  ASSERT_EQ(copy.alignments.size(), 1u);
  // The copy must own a separate buffer, and that buffer must also come from the same service.
  EXPECT_NE(copy.alignments.data(), data.alignments.data());
  EXPECT_TRUE(isPlanoraBlock(copy.alignments.data()));
  EXPECT_TRUE(copy.alignments.front() == data.alignments.front());
}

TEST_F(ControlTextTest, ANewControlHoldsTheInitialValuesAndAnEmptyLoadedPart) {
  const CControlData data;
  // A fresh control starts with ID 4, which is also the lowest ID that Normalize leaves in place
  // below.
  EXPECT_EQ(data.ID, 4u);
  EXPECT_EQ(Str(data.label), "None");
  EXPECT_EQ(Str(data.horzOffset), "0");
  EXPECT_EQ(Str(data.vertOffset), "0");
  EXPECT_EQ(Str(data.width), "16");
  EXPECT_EQ(Str(data.height), "16");
  EXPECT_EQ(Str(data.linesCount), "1");
  EXPECT_EQ(Str(data.margin), "1");
  EXPECT_TRUE(data.visible);
  EXPECT_TRUE(data.sizeToText);
  EXPECT_TRUE(data.hasFrame);
  EXPECT_FALSE(data.checkValue);
  EXPECT_FALSE(data.isLeftCtrl);
  EXPECT_EQ(data.bindLeft, EBindKind::kNone);
  EXPECT_EQ(data.realEditType, ERealEditType::kEditRealType_RealNumber);
  EXPECT_TRUE(data.alignments.empty());
  // The three texts have non-negative lengths, so a sum of zero means each of them is empty.
  EXPECT_EQ(data.UUID.GetLength() + data.name.GetLength() + data.typeName.GetLength(), 0);

  // The loaded part is held apart from the working values and starts zeroed: ID 0, an empty label
  // and false flags, unlike the defaults checked above.
  const Formwright::SControlData& loaded = data.GetLoadedData();
  EXPECT_EQ(loaded.ID, 0u);
  EXPECT_EQ(loaded.label.GetLength(), 0);
  EXPECT_FALSE(loaded.visible);
  EXPECT_FALSE(loaded.hasFrame);
}

TEST_F(ControlTextTest, TheRightAnchorIsAtHalfTheDrawnHeightTruncatedTowardZero) {
  struct Case {
    int32_t width, height;
    double x, y;
  };
  // The y value is minus half the height, truncated toward zero. For example 15 gives -(15/2) =
  // -7, and -3 gives -(-1) = 1. x is the width unchanged.
  for (const Case& c : {Case{15, 15, 15, -7}, Case{20, 8, 20, -4}, Case{0, 0, 0, 0}, Case{6, -3, 6, 1}}) {
    CControlData data;
    data.drawWidth = c.width;
    data.drawHeight = c.height;
    const PNFC::Math::PNPoint2D anchor = data.GetRightAnchor();
    EXPECT_EQ(anchor.x, c.x) << c.width << " x " << c.height;
    EXPECT_EQ(anchor.y, c.y) << c.width << " x " << c.height;
  }
}

// The generator fills the bytes 0 through 15 in order, so every generated UUID is the fixed text
// kPinned below.
void CountingUuid(uint8_t bytes[16]) {
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(i);
}

TEST_F(ControlTextTest, NormalizeCleansTheNameRaisesTheIDAndFillsWhatIsEmpty) {
  // The previous generator is kept and restored at the end; EXPECT failures do not abort, so the
  // restore still runs.
  const PNFC::Tools::UuidGenerator saved = PNFC::Tools::SetUuidGenerator(&CountingUuid);
  struct Case {
    const char* name;
    uint32_t id;
    const char* uuid;
    const char* expectedName;
    uint32_t expectedID;
    const char* expectedUUID;
  };
  const char* const kPinned = "{00010203-0405-0607-0809-0A0B0C0D0E0F}";
  // Blanks at either end are trimmed and inner whitespace becomes '_'. IDs below 4 are raised to
  // 4, and a name that is empty or only blanks becomes kDefaultControlName. An existing UUID such
  // as "{ab}" is kept, while an empty one is generated.
  const Case cases[] = {
      {"  my name\t", 0, "", "my_name", 4, kPinned},
      {"x\ny\rz", 3, "{ab}", "x_y_z", 4, "{ab}"},
      {"ok", 5, "", "ok", 5, kPinned},
      {"", 0xFFFFFFF0u, "", kDefaultControlName, 0xFFFFFFF0u, kPinned},  // unsigned: a "negative" ID stays
      {" \t ", 4, "", kDefaultControlName, 4, kPinned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CControlData data;
    data.name = c.name;
    data.ID = c.id;
    data.UUID = c.uuid;
    // Normalize is called after all three fields are set, so each case tests the name, ID and UUID
    // rules together.
    data.Normalize();
    EXPECT_EQ(Str(data.name), c.expectedName);
    EXPECT_EQ(data.ID, c.expectedID);
    EXPECT_EQ(Str(data.UUID), c.expectedUUID);
  }
  PNFC::Tools::SetUuidGenerator(saved);
}

}  // namespace
}  // namespace model_test
