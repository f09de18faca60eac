// The layout settings on the layer: the block a save leaves, what a load sets and
// reads, and stored settings that cannot be read, which are kept until the caller's
// questions allow their replacement. The model tells and asks through those questions
// and never shows an alert itself; the alerts the routines supply are tested last.

#include <functional>
#include <string>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/UI/LayoutDataAlerts.h"
#include "Formwright/tests/LayoutDataTestSupport.h"
#include "PNFC/Host/HostServices.h"
#include "planora/contract/Services.h"
#include "planora/standin/RecordingStub.h"

namespace model_test {
namespace {

using Formwright::CLayoutData;
using Formwright::kDataBlockHeaderSize;
using Formwright::SLayoutVariable;
using Formwright::SResTable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// What the model told and asked, answering MayReplaceUnreadable as set.
struct SRecordedQuestions final : Formwright::ILayoutDataQuestions {
  void TellUnreadable() override { ++told; }
  bool MayReplaceUnreadable() override {
    ++asked;
    return mayReplace;
  }
  bool mayReplace = false;
  int told = 0;
  int asked = 0;
};

Bytes Concat(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A layout with every stored setting away from its initial value, tables out of order
// and texts whose letter case matters.
CLayoutData ChangedLayout() {
  CLayoutData layout;
  layout.Name = "MyDialog";
  layout.Namespace = "Tools";
  layout.Title = "Make a Box";
  layout.OKText = "Make";
  layout.OKHelpText = "Makes the box.";
  layout.CancelText = "Leave";
  layout.CancelHelpText = "Leaves it.";
  layout.HasHelp = false;
  layout.ResizableWidth = true;
  layout.ResizableHeight = true;
  layout.StringsStartID = 12000;
  layout.HelpStrsInTable = true;
  layout.HelpStrStartID = 13000;
  layout.TablesAddToDlgRes = false;
  layout.ControlPrefix = "ctl";
  layout.ResourceConstantPrefix = "RES_";
  layout.Precode = "#include \"x.h\"\nint gCount = 0;";
  layout.Functions = "void F() {}\n";
  layout.SetShowControlIDs(false);
  layout.SetExportResourcesInR(false);
  layout.SetTables({SResTable{20, "Second", {{"Width", "kWidth"}, {"Height", "kHeight"}}},
                    SResTable{10, "First", {{"A|b;c", "kAbc"}}}, SResTable{30, "Empty", {}}});
  layout.SetVariables({SLayoutVariable{"gSize", "REAL", "1.5", "2.5"}, SLayoutVariable{"gName", "STRING", "", "x"}});
  return layout;
}

using LayoutBlockTest = LayoutDataTest;

TEST_F(LayoutBlockTest, ASaveLeavesOneBlockOfHeaderAndStreamWithTheHeaderUntouched) {
  const CLayoutData layout = ChangedLayout();
  ASSERT_TRUE(layout.SaveToLayer(Layer()));
  ASSERT_TRUE(layout.SaveToLayer(Layer()));

  ASSERT_THAT(Blocks(), SizeIs(1));
  const Bytes block = BytesOf(Blocks()[0]);
  const Bytes stream = StreamOf(layout);
  ASSERT_EQ(block.size(), stream.size() + kDataBlockHeaderSize);
  EXPECT_EQ(Bytes(block.begin(), block.begin() + kDataBlockHeaderSize), Bytes(kDataBlockHeaderSize, 0));
  EXPECT_EQ(ToHex(Bytes(block.begin() + kDataBlockHeaderSize, block.end())), ToHex(stream));
  EXPECT_TRUE(CLayoutData::HasLayoutData(Layer()));
}

TEST_F(LayoutBlockTest, EverySettingSurvivesASaveAndALoad) {
  const CLayoutData saved = ChangedLayout();
  ASSERT_TRUE(saved.SaveToLayer(Layer()));

  CLayoutData loaded;
  ASSERT_TRUE(loaded.LoadFromLayer(Layer()));
  EXPECT_FALSE(loaded.IsStoredDataUnreadable());
  ExpectSameLayout(loaded, saved);  // the tables as SetTables ordered them: 10, 20, 30

  // The XML flag is not stored: a load leaves the value the object had.
  CLayoutData withoutXML;
  withoutXML.SetExportXMLinPLS(false);
  ASSERT_TRUE(withoutXML.LoadFromLayer(Layer()));
  EXPECT_FALSE(withoutXML.GetExportXMLinPLS());
}

TEST_F(LayoutBlockTest, TheHeaderOfAStoredBlockIsNeitherReadNorChanged) {
  const Bytes stored = Concat(HeaderPattern(), StreamOf(ChangedLayout()));
  const Planora::HostHandle block = AttachBlock(stored);

  CLayoutData loaded;
  ASSERT_TRUE(loaded.LoadFromLayer(Layer()));
  ExpectSameLayout(loaded, ChangedLayout());
  EXPECT_EQ(BytesOf(block), stored);
}

TEST_F(LayoutBlockTest, ALoadSetsThePreferencesEvenWithoutABlock) {
  CLayoutData layout;
  EXPECT_FALSE(layout.LoadFromLayer(Layer()));
  EXPECT_FALSE(layout.IsStoredDataUnreadable());  // no block is not an unreadable one
  EXPECT_FALSE(CLayoutData::HasLayoutData(Layer()));

  int32_t pref170 = 0, pref169 = -1;
  uint8_t pref163 = 0;
  ASSERT_TRUE(host_.Settings().ReadPreference(170, &pref170));
  ASSERT_TRUE(host_.Settings().ReadPreference(169, &pref169));
  ASSERT_TRUE(host_.Settings().ReadPreference(163, &pref163));
  EXPECT_EQ(pref170, 7);
  EXPECT_EQ(pref169, 0);
  EXPECT_EQ(pref163, 1);

  // The first save creates the block; nobody is asked or told anything.
  EXPECT_TRUE(layout.SaveToLayer(Layer()));
  EXPECT_THAT(Blocks(), SizeIs(1));
  EXPECT_TRUE(ShownAlerts().empty());
}

TEST_F(LayoutBlockTest, ALoadReadsTheFirstOfSeveralBlocks) {
  CLayoutData first;
  first.Name = "first";
  CLayoutData second;
  second.Name = "second";
  AttachBlock(Concat(HeaderPattern(), StreamOf(first)));
  AttachBlock(Concat(HeaderPattern(), StreamOf(second)));

  CLayoutData loaded;
  ASSERT_TRUE(loaded.LoadFromLayer(Layer()));
  EXPECT_EQ(Str(loaded.Name), "first");

  // A save replaces them all by one.
  ASSERT_TRUE(second.SaveToLayer(Layer()));
  ASSERT_THAT(Blocks(), SizeIs(1));
  ASSERT_TRUE(loaded.LoadFromLayer(Layer()));
  EXPECT_EQ(Str(loaded.Name), "second");
}

TEST_F(LayoutBlockTest, ASaveThatGetsNoNewBlockKeepsTheOldOne) {
  const CLayoutData stored = ChangedLayout();
  ASSERT_TRUE(stored.SaveToLayer(Layer()));
  const Bytes before = BytesOf(Blocks()[0]);

  standin::InstallRecordingStub<Planora::Services::NewAuxData>(host_, nullptr);
  CLayoutData replacement;
  EXPECT_FALSE(replacement.SaveToLayer(Layer()));

  ASSERT_THAT(Blocks(), SizeIs(1));
  EXPECT_EQ(BytesOf(Blocks()[0]), before);
  EXPECT_THAT(CallsOf(Planora::Services::DeleteAuxData::kNumber), SizeIs(0));
}

// Every control's regeneration saves the layout settings it loaded: a save that would
// change no byte must write nothing, and must not parse the stored block to find out.
TEST_F(LayoutBlockTest, ASaveOfTheStoredBytesLeavesTheBlockItselfInPlace) {
  const Bytes stored = Concat(HeaderPattern(), StreamOf(ChangedLayout()));
  const Planora::HostHandle block = AttachBlock(stored);

  EXPECT_TRUE(ChangedLayout().SaveToLayer(Layer()));
  SRecordedQuestions questions;
  EXPECT_TRUE(ChangedLayout().ReplaceOnLayer(Layer(), questions));
  EXPECT_EQ(questions.asked, 0);
  EXPECT_THAT(Blocks(), ElementsAre(block));
  // A new block would have come with a header of its own.
  EXPECT_EQ(BytesOf(block), stored);
  EXPECT_THAT(CallsOf(Planora::Services::NewAuxData::kNumber), SizeIs(0));
  EXPECT_THAT(CallsOf(Planora::Services::DeleteAuxData::kNumber), SizeIs(0));
}

// A save whose bytes differ, or whose block would not come out in the same place, writes
// its block behind the layer's other items and leaves one.
TEST_F(LayoutBlockTest, ASaveWritesAnewWhenABytePlaceOrCountWouldDiffer) {
  constexpr uint32_t kOtherTag = 0x4F544852;
  CLayoutData other = ChangedLayout();
  other.Title = "make a box";  // letter case alone
  const struct {
    const char* what;
    std::function<void()> arrange;
  } cases[] = {
      {"other settings stored", [&] { AttachBlock(Concat(HeaderPattern(), StreamOf(other))); }},
      {"the same stream, one byte longer",
       [&] { AttachBlock(Concat(Concat(HeaderPattern(), StreamOf(ChangedLayout())), Bytes{0})); }},
      {"the same bytes, another item behind them",
       [&] {
         AttachBlock(Concat(HeaderPattern(), StreamOf(ChangedLayout())));
         HostNewAuxData(gHostCallback, Layer(), kOtherTag, 4);
       }},
      {"the same bytes, an older block behind them",
       [&] {
         AttachBlock(Concat(HeaderPattern(), StreamOf(ChangedLayout())));
         AttachBlock(Concat(HeaderPattern(), StreamOf(other)));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    standin::DrawingContent& content = host_.Drawing().Content();
    while (!content.Find(Layer())->aux.empty()) content.Delete(content.Find(Layer())->aux.front());
    c.arrange();
    ASSERT_TRUE(ChangedLayout().SaveToLayer(Layer()));
    ASSERT_THAT(Blocks(), SizeIs(1));
    EXPECT_EQ(BytesOf(Blocks()[0]), Concat(Bytes(kDataBlockHeaderSize, 0), StreamOf(ChangedLayout())));
    EXPECT_EQ(HostNextObject(gHostCallback, Blocks()[0]), nullptr);
  }
}

// ---- Stored settings that cannot be read ---------------------------------------------

// Groups nested deeper than any reader follows: each record holds only the next one.
Bytes DeeplyNestedStream(int depth) {
  Bytes stream;
  for (int level = depth; level >= 0; --level) {
    const uint32_t total = static_cast<uint32_t>(10 + stream.size());
    Bytes record = {0x00, 0x11, static_cast<uint8_t>(total), static_cast<uint8_t>(total >> 8), 0, 0, 0, 0, 0, 0};
    stream = Concat(record, stream);
  }
  return stream;
}

struct UnreadableCase {
  const char* what;
  std::function<Bytes()> block;
};

std::vector<UnreadableCase> UnreadableBlocks() {
  return {
      {"shorter than its header", [] { return Bytes(20, 0x5A); }},
      {"a header and no stream", [] { return HeaderPattern(); }},
      {"a main total beyond the block",
       [] {
         Bytes stream = StreamOf(CLayoutData());
         stream[2] = 0xF0;  // 236 becomes 240
         return Concat(HeaderPattern(), stream);
       }},
      {"a group cut short",
       [] {
         Bytes stream = StreamOf(CLayoutData());
         stream.resize(120);
         stream[2] = 120;  // the main total fits, but group 4352 claims 150 bytes
         return Concat(HeaderPattern(), stream);
       }},
      {"a value size beyond its group",
       [] {
         Bytes stream = StreamOf(CLayoutData());
         stream[16] = 0x40;  // kNameID's size, 1 becomes 64
         return Concat(HeaderPattern(), stream);
       }},
      {"absurd nesting", [] { return Concat(HeaderPattern(), DeeplyNestedStream(200)); }},
      {"bytes that read as a stream in neither order",
       [] {
         Bytes noise(64);
         for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 37 + 11);
         return Concat(HeaderPattern(), noise);
       }},
  };
}

TEST_F(LayoutBlockTest, AnUnreadableBlockLoadsDefaultsIsKeptAndIsReportedOnce) {
  for (const UnreadableCase& c : UnreadableBlocks()) {
    SCOPED_TRACE(c.what);
    for (Planora::HostHandle old : Blocks()) host_.Drawing().Content().Delete(old);
    ShownAlerts().clear();
    const Bytes stored = c.block();
    AttachBlock(stored);

    CLayoutData loaded;
    EXPECT_FALSE(loaded.LoadFromLayer(Layer()));
    EXPECT_TRUE(loaded.IsStoredDataUnreadable());
    ExpectSameLayout(loaded, CLayoutData());

    // Ordinary saves, of this object or of any other, leave the block as it is.
    EXPECT_FALSE(loaded.SaveToLayer(Layer()));
    EXPECT_FALSE(ChangedLayout().SaveToLayer(Layer()));
    ASSERT_THAT(Blocks(), SizeIs(1));
    EXPECT_EQ(BytesOf(Blocks()[0]), stored);
    EXPECT_TRUE(CLayoutData::HasLayoutData(Layer()));

    SRecordedQuestions questions;
    loaded.TellIfStoredDataUnreadable(questions);
    loaded.TellIfStoredDataUnreadable(questions);
    EXPECT_EQ(questions.told, 1);
    EXPECT_THAT(ShownAlerts(), IsEmpty());
  }
}

TEST_F(LayoutBlockTest, AReadableLoadTellsNothing) {
  ASSERT_TRUE(ChangedLayout().SaveToLayer(Layer()));
  CLayoutData loaded;
  ASSERT_TRUE(loaded.LoadFromLayer(Layer()));
  SRecordedQuestions questions;
  loaded.TellIfStoredDataUnreadable(questions);
  EXPECT_EQ(questions.told, 0);
}

// A stream that parses but lacks its main group is readable: the load answers false,
// and a save may replace it.
TEST_F(LayoutBlockTest, AStreamWithoutItsMainGroupIsNotUnreadable) {
  const Bytes stream = HexBytes(
      "00 00 | 1E 00 00 00 | 00 00 00 00 | 07 11 | 14 00 00 00 | 01 00 00 00 00 |"
      "01 00 00 00 00 | 00 00 00 00");
  AttachBlock(Concat(HeaderPattern(), stream));
  CLayoutData loaded;
  EXPECT_FALSE(loaded.LoadFromLayer(Layer()));
  EXPECT_FALSE(loaded.IsStoredDataUnreadable());
  EXPECT_TRUE(loaded.SaveToLayer(Layer()));
  EXPECT_THAT(Blocks(), SizeIs(1));
}

TEST_F(LayoutBlockTest, AnExplicitReplacementAsksFirstAndReplacesOnlyWhenAllowed) {
  const Bytes stored = Concat(HeaderPattern(), HexBytes("00 00 | FF FF 00 00"));
  AttachBlock(stored);
  const CLayoutData replacement = ChangedLayout();

  SRecordedQuestions questions;
  EXPECT_FALSE(replacement.ReplaceOnLayer(Layer(), questions));
  EXPECT_EQ(questions.asked, 1);
  ASSERT_THAT(Blocks(), SizeIs(1));
  EXPECT_EQ(BytesOf(Blocks()[0]), stored);

  questions.mayReplace = true;
  EXPECT_TRUE(replacement.ReplaceOnLayer(Layer(), questions));
  EXPECT_EQ(questions.asked, 2);
  EXPECT_THAT(ShownAlerts(), IsEmpty());

  ASSERT_THAT(Blocks(), SizeIs(1));
  CLayoutData loaded;
  ASSERT_TRUE(loaded.LoadFromLayer(Layer()));
  ExpectSameLayout(loaded, replacement);
}

TEST_F(LayoutBlockTest, AnExplicitReplacementOfReadableOrMissingSettingsAsksNothing) {
  SRecordedQuestions questions;
  const CLayoutData first = ChangedLayout();
  EXPECT_TRUE(first.ReplaceOnLayer(Layer(), questions));
  CLayoutData second;
  second.Name = "second";
  EXPECT_TRUE(second.ReplaceOnLayer(Layer(), questions));
  EXPECT_EQ(questions.asked, 0);

  ASSERT_THAT(Blocks(), SizeIs(1));
  CLayoutData loaded;
  ASSERT_TRUE(loaded.LoadFromLayer(Layer()));
  EXPECT_EQ(Str(loaded.Name), "second");
}

// The alerts the routines supply: the tell is one critical alert; the question keeps
// the stored settings unless the user chooses to replace them.
TEST_F(LayoutBlockTest, TheRoutinesAlertsTellCriticallyAndReplaceOnlyOnTheReplaceButton) {
  Formwright::UI::CLayoutDataAlerts alerts;
  alerts.TellUnreadable();
  ASSERT_THAT(ShownAlerts(), SizeIs(1));
  EXPECT_EQ(ShownAlerts()[0].kind, "critical");
  EXPECT_EQ(ShownAlerts()[0].text, "The layout settings stored on this layer could not be read.");

  const struct {
    int32_t planoraAnswer;
    bool replaces;
  } answers[] = {{0, false} /* Cancel: Keep */, {1, true} /* OK: Replace */, {2, false} /* the third button */};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.planoraAnswer);
    ShownAlerts().clear();
    AnswerQuestionsWith(answer.planoraAnswer);
    EXPECT_EQ(alerts.MayReplaceUnreadable(), answer.replaces);
    ASSERT_THAT(ShownAlerts(), SizeIs(1));
    EXPECT_EQ(ShownAlerts()[0].kind, "question");
    EXPECT_EQ(ShownAlerts()[0].text, "The layout settings stored on this layer could not be read. Replace them?");
  }
}

}  // namespace
}  // namespace model_test
