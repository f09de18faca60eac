// Records, data blocks and parametric objects through the services: the host's two
// kinds, creation by kind name, auxiliary lists, display states per parameter, and
// where objects go while a parametric object is regenerated.

#include <cstring>

#include "PNFC/Records/HostVersion.h"
#include "PNFC/Records/TFieldValue.h"
#include "PNFC/Records/TRecordHandler.h"
#include "planora/standin/ParametricKinds.h"
#include "planora/standin/RecordBlocks.h"
#include "planora/standin/tests/DrawingFixture.h"

namespace drawing_test {
namespace {

using standin::BlockBytes;
using standin::DecodeFieldValue;
using standin::DecodeFormatBlock;
using standin::FieldData;
using standin::FormatKindOf;
using standin::RecordKindOf;
using standin::ObjectType::kRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tag under which the test's data block is created and found in the auxiliary-list test.
constexpr uint32_t kLayoutTag = Planora::FourCharCode("LDOD");

class RecordsTest : public DrawingTest {
 public:
  // The bytes are copied so that a comparison made later is not affected when the handle changes
  // afterwards.
  std::vector<uint8_t> Bytes(HostHandle handle) {
    const std::span<const uint8_t> bytes = BlockBytes(host_.Handles(), handle);
    return {bytes.begin(), bytes.end()};
  }

  std::vector<standin::FieldEntry> FieldsOf(HostHandle format, int major) {
    // The format is decoded with the layout for the given major version. If it does not decode,
    // the field list comes back empty.
    const auto decoded = DecodeFormatBlock(FormatKindOf(major), Bytes(format));
    return decoded ? decoded->fields : std::vector<standin::FieldEntry>{};
  }

  // Field index (1-based) of the record, read with the stand-in's own decoder.
  FieldData Value(HostHandle record, int index, int major = 13) {
    // Value looks up the format through the record, so callers pass only the record and the index.
    const HostHandle format = HostGetRecordFormat(gHostCallback, record);
    return DecodeFieldValue(RecordKindOf(major), FieldsOf(format, major), Bytes(record), index);
  }

  HostHandle Create(const std::string& kind) {
    const std::vector<unsigned char> name = Counted(kind);
    const HostPoint2D origin{0, 0};
    // The object is created at the origin with angle 0.
    return HostCreateParametric(gHostCallback, name.data(), &origin, 0);
  }
};

TEST_F(RecordsTest, EachHostKindIsAParametricFormatWithItsDefaultRecord) {
  struct Expected {
    const char* kind;
    std::size_t fields;
    const char* lastField;
  };
  // The control kind has 46 fields, ending in __drawHeight. The link kind has 3, ending in
  // __LinkKind. Both are decoded with the version 13 layout.
  for (const Expected& expected :
       {Expected{"FormwrightControl", 46, "__drawHeight"}, Expected{"Formwright Link", 3, "__LinkKind"}}) {
    const HostHandle format = ByName(expected.kind);
    const auto decoded = DecodeFormatBlock(13, Bytes(format));
    ASSERT_TRUE(decoded.has_value()) << expected.kind;
    EXPECT_TRUE(decoded->parametric);
    ASSERT_EQ(decoded->fields.size(), expected.fields);
    EXPECT_EQ(decoded->fields.back().name, expected.lastField);

    // Each format carries its default record as an auxiliary object. That record belongs to the
    // format and not to any layer, so it has no parent.
    const HostHandle record = HostFindAuxObject(gHostCallback, format, kRecord);
    ASSERT_NE(record, nullptr) << expected.kind;
    EXPECT_EQ(HostGetRecordFormat(gHostCallback, record), format);
    EXPECT_EQ(HostGetAuxOwner(gHostCallback, record), format);
    EXPECT_EQ(HostGetParent(gHostCallback, record), nullptr);
  }
  const HostHandle controlDefaults = HostFindAuxObject(gHostCallback, ByName("FormwrightControl"), kRecord);
  EXPECT_EQ(Value(controlDefaults, 4), FieldData{int32_t{4}});           // ctrlID
  EXPECT_EQ(Value(controlDefaults, 6), FieldData{std::string("None")});  // label
  EXPECT_EQ(Value(controlDefaults, 30), FieldData{true});                // hasFrame
  EXPECT_EQ(Value(controlDefaults, 46), FieldData{0.0});                 // __drawHeight
}

TEST_F(RecordsTest, ANewParametricObjectGetsACopyOfItsKindsDefaultRecord) {
  const HostHandle format = ByName("FormwrightControl");
  const HostHandle defaults = HostFindAuxObject(gHostCallback, format, kRecord);
  // The kind name is given in lower case and still creates an object.
  const HostHandle control = Create("formwrightcontrol");  // kinds are named ignoring case
  ASSERT_NE(control, nullptr);
  const HostHandle record = HostFindAuxObject(gHostCallback, control, kRecord);
  ASSERT_NE(record, nullptr);
  // The record has a different handle from the defaults but the same bytes, so it is a copy.
  EXPECT_NE(record, defaults);
  EXPECT_EQ(Bytes(record), Bytes(defaults));
  EXPECT_EQ(HostGetRecordFormat(gHostCallback, record), format);
  EXPECT_EQ(HostGetAuxOwner(gHostCallback, record), control);

  // Writing the copy leaves the kind's defaults alone.
  static_cast<uint8_t*>(*static_cast<Planora::HostMemoryHandle>(record))[46] = 0x7F;
  EXPECT_NE(Bytes(record), Bytes(defaults));
}

TEST_F(RecordsTest, AnUnknownOrNonParametricKindCreatesNothing) {
  // A format with one field whose last argument, false, builds it as non-parametric.
  standin::DrawingObject& plain = Content().NewFormat(
      "Setup Record_10", standin::BuildFormatBlock(13, standin::LayOutFields({{4, "Active Class Std"}}), false));
  plain.layoutVersion = 13;
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  // Neither an unknown name nor a non-parametric format creates an object, so the layer stays
  // empty.
  EXPECT_EQ(Create("No Such Kind"), nullptr);
  EXPECT_EQ(Create("Setup Record_10"), nullptr);
  EXPECT_THAT(Members(layer), IsEmpty());
  EXPECT_EQ(ByName("Setup Record_10"), plain.handle) << "formats are found by name";
}

class KindLayoutTest : public RecordsTest, public ::testing::WithParamInterface<int> {};

TEST_P(KindLayoutTest, TheKindsAreLaidOutForTheReportedVersion) {
  const int major = GetParam();
  // The major version is set before the first creation. Under each version, decoding with
  // FormatKindOf(major) still finds 46 fields and ctrlID 4.
  host_.Settings().SetMajorVersion(static_cast<uint8_t>(major));
  const HostHandle control = Create("FormwrightControl");
  ASSERT_NE(control, nullptr);
  const HostHandle format = ByName("FormwrightControl");
  const auto decoded = DecodeFormatBlock(FormatKindOf(major), Bytes(format));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_TRUE(decoded->parametric);
  EXPECT_EQ(decoded->fields.size(), 46u);
  const HostHandle record = HostFindAuxObject(gHostCallback, control, kRecord);
  EXPECT_EQ(Value(record, 4, major), FieldData{int32_t{4}});
  EXPECT_EQ(Value(record, 44, major), FieldData{std::string()});  // __arrAlignments, the last text
}

// The parameter values are reported versions from 8 to 20. Version 7 is tested on its own below.
INSTANTIATE_TEST_SUITE_P(Versions, KindLayoutTest, ::testing::Values(8, 9, 12, 13, 20),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Version" + std::to_string(info.param);
                         });

TEST_F(RecordsTest, UnderAVersionWithoutParametricFormatsNoObjectIsMade) {
  host_.Settings().SetMajorVersion(7);
  // At version 7 no parametric format exists, so creation returns null.
  EXPECT_EQ(Create("FormwrightControl"), nullptr);
}

TEST_F(RecordsTest, TheFrameworkReadsAndWritesTheParametersOfANewControl) {
  // The reset is called at both ends, so the framework's version state is the same on entry as on
  // exit of this test.
  ResetHostMajorVersionForTesting();
  const HostHandle control = Create("FormwrightControl");
  const HostHandle record = HostFindAuxObject(gHostCallback, control, kRecord);
  // Fields are read through the framework's record handler. Field 4, read as a long, gives the
  // default 4.
  TRecordHandler handler(record);
  TFieldValue id(1, 0, 0);
  ASSERT_TRUE(handler.GetFieldValue(4, id));
  int32_t value = 0;
  EXPECT_TRUE(id.GetLong(value));
  EXPECT_EQ(value, 4);

  TFieldValue label(4, 0, 0);
  ASSERT_TRUE(label.SetText("Hello", 5));
  ASSERT_TRUE(handler.SetFieldValue(6, label));
  EXPECT_EQ(Value(record, 6), FieldData{std::string("Hello")});
  EXPECT_EQ(Value(record, 25), FieldData{std::string("kEditRealType_RealNumber")}) << "other texts survive";
  ResetHostMajorVersionForTesting();
}

TEST_F(RecordsTest, AuxiliaryListsHoldRecordsAndDataBlocksInOrder) {
  const HostHandle control = Create("FormwrightControl");
  const HostHandle record = HostFindAuxObject(gHostCallback, control, kRecord);
  const HostHandle layout = HostNewAuxData(gHostCallback, control, kLayoutTag, 8);
  // A block of size 0 is accepted as well.
  const HostHandle extra = HostNewAuxData(gHostCallback, control, Planora::FourCharCode("XTRA"), 0);
  ASSERT_NE(layout, nullptr);
  ASSERT_NE(extra, nullptr);

  // The auxiliary list holds the record first, then the blocks in the order they were created.
  EXPECT_EQ(HostNextObject(gHostCallback, record), layout);
  EXPECT_EQ(HostNextObject(gHostCallback, layout), extra);
  EXPECT_EQ(HostNextObject(gHostCallback, extra), nullptr);
  // The search starts at layout and looks only forward, so the record before it is not found.
  EXPECT_EQ(HostFindObjectOfType(gHostCallback, layout, kRecord), nullptr);
  EXPECT_EQ(HostFindAuxData(gHostCallback, control, kLayoutTag), layout);
  EXPECT_EQ(HostFindAuxData(gHostCallback, control, Planora::FourCharCode("NONE")), nullptr);
  EXPECT_EQ(HostGetAuxOwner(gHostCallback, layout), control);
  // The blocks belong to the control but are not members of it, so they have no parent.
  EXPECT_EQ(HostGetParent(gHostCallback, layout), nullptr);

  // The block is a memory handle like any other.
  int32_t size = -1;
  // The block's handle also works as a memory handle: its size reads 8, and it can be resized to
  // 12.
  HostGetHandleSize(gHostCallback, static_cast<Planora::HostMemoryHandle>(layout), &size);
  EXPECT_EQ(size, 8);
  ASSERT_TRUE(HostSetHandleSize(gHostCallback, static_cast<Planora::HostMemoryHandle>(layout), 12));
  EXPECT_EQ(Bytes(layout).size(), 12u);

  // A delete with the wrong owner changes nothing.
  HostDeleteAuxData(gHostCallback, layout, HostGetActiveLayer(gHostCallback));  // not its owner
  EXPECT_EQ(HostFindAuxData(gHostCallback, control, kLayoutTag), layout);
  HostDeleteAuxData(gHostCallback, layout, control);
  EXPECT_EQ(HostFindAuxData(gHostCallback, control, kLayoutTag), nullptr);
  // Once the block is removed, the record's successor is extra.
  EXPECT_EQ(HostNextObject(gHostCallback, record), extra);
  // A negative size is refused.
  EXPECT_EQ(HostNewAuxData(gHostCallback, control, kLayoutTag, -1), nullptr);
}

TEST_F(RecordsTest, AFreeStandingBlockLivesUntilItIsDeleted) {
  const std::size_t handlesBefore = host_.Handles().LiveCount();
  // A block with no owner, tag 0 and 52 bytes.
  const HostHandle block = HostNewAuxData(gHostCallback, nullptr, 0, 52);
  ASSERT_NE(block, nullptr);
  static_cast<uint8_t*>(*static_cast<Planora::HostMemoryHandle>(block))[13] = 47;
  HostSetObjectSelected(gHostCallback, block, true);
  HostSelector87(gHostCallback, block, 1);
  // After the selection call and HostSelector87, the block still has no parent, no owner and no
  // successor.
  EXPECT_EQ(HostGetParent(gHostCallback, block), nullptr);
  EXPECT_EQ(HostGetAuxOwner(gHostCallback, block), nullptr);
  EXPECT_EQ(HostNextObject(gHostCallback, block), nullptr);
  HostDeleteObject(gHostCallback, block, 0);
  // Deleting the block returns the live handle count to what it was before the block was made.
  EXPECT_EQ(host_.Handles().LiveCount(), handlesBefore);
}

TEST_F(RecordsTest, DisplayStatesAreKeptPerObjectAndParameter) {
  const HostHandle control = Create("FormwrightControl");
  // States are kept per parameter index, and each state is optional, so values that were never set
  // stay empty.
  HostSetParameterVisible(gHostCallback, control, 32, false);
  HostSetParameterEnabled(gHostCallback, control, 32, true);
  EXPECT_TRUE(HostSetParameterFlag(gHostCallback, control, 3, true));
  const auto& states = Content().Find(control)->parameterStates;
  EXPECT_EQ(states.at(32).visible, std::optional<bool>(false));
  EXPECT_EQ(states.at(32).enabled, std::optional<bool>(true));
  EXPECT_FALSE(states.at(32).flag.has_value());
  EXPECT_EQ(states.at(3).flag, std::optional<bool>(true));

  const HostHandle line = NewLine(0, 0, 1, 1);
  // The flag is refused for a line, which is not parametric, and for index 0. No state is stored
  // for the line.
  EXPECT_FALSE(HostSetParameterFlag(gHostCallback, line, 3, true));
  EXPECT_FALSE(HostSetParameterFlag(gHostCallback, control, 0, true));
  EXPECT_TRUE(Content().Find(line)->parameterStates.empty());
}

TEST_F(RecordsTest, WhileAnObjectRegeneratesNewObjectsBecomeItsMembers) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  const HostHandle control = Create("FormwrightControl");
  HostHandle line = nullptr, polygon = nullptr, arc = nullptr, link = nullptr;
  {
    // Inside the scope, every creation becomes a member of the control in order, including another
    // parametric object.
    standin::DrawingModel::RegenerationScope drawing(host_.Drawing(), control);
    line = NewLine(0, 0, 1, 1);
    polygon = HostCreatePolygon(gHostCallback);
    const HostRect box{1, 0, 0, 1};
    arc = HostCreateArc(gHostCallback, &box, 0, 360);
    link = Create("Formwright Link");
  }
  // Once the scope has ended, new objects go to the layer again.
  const HostHandle after = NewLine(0, 0, 2, 2);
  EXPECT_THAT(Members(control), ElementsAre(line, polygon, arc, link));
  EXPECT_THAT(Members(layer), ElementsAre(control, after));
}

TEST_F(RecordsTest, AResetRedrawsTheMembersThroughTheRegenerator) {
  const HostHandle control = Create("FormwrightControl");
  EXPECT_THAT(Members(control), IsEmpty());
  HostResetObject(gHostCallback, control);  // no regenerator yet: nothing changes
  EXPECT_EQ(host_.Recorder().CallsOf(153).size(), 1u);

  std::vector<HostHandle> regenerated;
  // The regenerator records which object is being regenerated and draws one line, which becomes
  // that object's member. It then tries a nested reset.
  host_.Drawing().SetRegenerator([&](HostHandle object) {
    regenerated.push_back(host_.Drawing().BeingRegenerated());
    NewLine(0, 0, 1, 1);
    HostResetObject(gHostCallback, object);  // a reset inside its own regeneration is ignored
  });
  HostResetObject(gHostCallback, control);
  const std::vector<HostHandle> first = Members(control);
  // The second reset drops the old member and draws a new one, so the count stays at 1.
  HostResetObject(gHostCallback, control);
  const std::vector<HostHandle> second = Members(control);
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 1u) << "the old members are dropped before the new ones are drawn";
  EXPECT_THAT(regenerated, ElementsAre(control, control));

  // With the regenerator installed, creating a new control regenerates it once.
  const HostHandle fresh = Create("FormwrightControl");
  EXPECT_EQ(Members(fresh).size(), 1u) << "a new object is regenerated once";
}

}  // namespace
}  // namespace drawing_test
