// Formats and records come from drawing files: a block whose counts, offsets or text
// slots point outside it is refused, with no read or write outside the block (the
// sanitizer build checks the second half) and nothing changed.

#include <algorithm>
#include <cstring>
#include <functional>

#include "PNFC/Records/TFormatHandler.h"
#include "PNFC/Records/tests/RecordsFixture.h"
#include "planora/standin/tests/CaseNames.h"

namespace {

// Kind 13 throughout: the format's count at 40, entries from 52; the record's value area from 46.
constexpr int32_t kCountAt = 40;
// The entry and value-area offsets of layout kind 13, which every block in this file uses.
constexpr int32_t kFirstEntryAt = 52;
constexpr int32_t kValueAreaAt = 46;

// Copies the raw bytes of value into the block in host byte order. The caller keeps at + sizeof
// value inside the block.
template <class T>
void Poke(std::vector<uint8_t>& block, std::size_t at, T value) {
  std::memcpy(block.data() + at, &value, sizeof value);
}

// Field 1 an integer at 0, field 2 a text at 4, field 3 a text at 8, field 4 a real at 12.
const std::vector<FieldEntry> kDamagedBlockFields =
    standin::LayOutFields({{1, "Count"}, {4, "Label"}, {4, "Note"}, {3, "Width"}});
const std::vector<FieldData> kValues = {5, std::string("label"), std::string("note"), 1.5};

// Entries are 28 bytes each, so entry 1 is at 52 and entry 4 at 52 + 84 = 136.
std::size_t EntryAt(int index) { return kFirstEntryAt + 28 * (index - 1); }
// The field's value slot in the record. Field 2, a text at offset 4, has its slot at 46 + 4 = 50.
std::size_t SlotAt(int index) { return kValueAreaAt + kDamagedBlockFields[index - 1].valueOffset; }

const std::vector<int16_t> kAll = {1, 2, 3, 4};

// One corruption of the intact blocks and the outcome it must produce.
struct DamageCase {
  std::string name;
  std::function<void(std::vector<uint8_t>& format, std::vector<uint8_t>& record)> damage;
  // This is 0 where the damage makes the format itself unreadable, so the record shows no fields.
  int16_t expectedFieldCount;
  // Fields whose reads, and whose writes, must fail; the others still work. A write
  // of a text whose own slot is damaged replaces the slot, so it succeeds.
  std::vector<int16_t> refusedReads;
  std::vector<int16_t> refusedWrites;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// Format-wide damage (count, cut entries, marker) refuses every read and write. A damaged value
// offset refuses only its own field. A damaged text slot refuses only that text's read, because
// writing that text replaces the slot. In "record ending inside a value", the record ends at 46 +
// 12 + 5 = 63. That is three bytes short of the 8-byte real at 12, and the texts packed behind the
// fixed area are cut off too. In "record without its marker", every field is refused although the
// format still counts four.
const DamageCase kCases[] = {
    {"count beyond the entries", [](auto& format, auto&) { Poke(format, kCountAt, int16_t{5}); }, 0, kAll, kAll},
    {"negative count", [](auto& format, auto&) { Poke(format, kCountAt, int16_t{-1}); }, 0, kAll, kAll},
    {"format cut inside an entry", [](auto& format, auto&) { format.resize(EntryAt(4) + 10); }, 0, kAll, kAll},
    {"format too short for its marker", [](auto& format, auto&) { format.resize(10); }, 0, kAll, kAll},
    {"negative value offset", [](auto& format, auto&) { Poke(format, EntryAt(1) + 2, int16_t{-4}); }, 4, {1}, {1}},
    // The fixed area then reaches past the record, so no text can be packed behind it.
    {"value offset past the record",
     [](auto& format, auto&) { Poke(format, EntryAt(4) + 2, int16_t{30000}); },
     4,
     {4},
     {2, 3, 4}},
    {"record ending inside a value",
     [](auto&, auto& record) { record.resize(kValueAreaAt + kDamagedBlockFields[3].valueOffset + 5); },
     4,
     {2, 3, 4},
     {2, 3, 4}},
    {"text slot past the record", [](auto&, auto& record) { Poke(record, SlotAt(2) + 2, int16_t{30000}); }, 4, {2}, {}},
    {"text longer than the record", [](auto&, auto& record) { Poke(record, SlotAt(2), int16_t{3000}); }, 4, {2}, {}},
    {"negative text length", [](auto&, auto& record) { Poke(record, SlotAt(2), int16_t{-2}); }, 4, {2}, {}},
    {"negative text offset", [](auto&, auto& record) { Poke(record, SlotAt(2) + 2, int16_t{-8}); }, 4, {2}, {}},
    {"record without its marker", [](auto&, auto& record) { record[13] = 0; }, 4, kAll, kAll},
    {"record too short for its marker", [](auto&, auto& record) { record.resize(12); }, 4, kAll, kAll},
};

bool Contains(const std::vector<int16_t>& fields, int16_t index) {
  return std::find(fields.begin(), fields.end(), index) != fields.end();
}

// Each new value differs from the one in kValues, so an accepted write is visible on read-back.
FieldData NewValueOf(int32_t type) {
  return type == 1 ? FieldData{9} : type == 3 ? FieldData{2.5} : FieldData{std::string("new")};
}

class DamagedBlocksTest : public RecordsTest, public ::testing::WithParamInterface<DamageCase> {};

// Builds intact kind-13 blocks, damages them, and loads them. It then checks the field count,
// every read, and every write in order, so earlier accepted writes stay in the record.
TEST_P(DamagedBlocksTest, AreRefusedWithoutCrashOrChange) {
  std::vector<uint8_t> formatBytes = standin::BuildFormatBlock(13, kDamagedBlockFields, true);
  std::vector<uint8_t> recordBytes = standin::BuildRecordBlock(13, kDamagedBlockFields, kValues);
  GetParam().damage(formatBytes, recordBytes);
  const HostHandle format = AddFormatBytes(formatBytes);
  const HostHandle recordHandle = AddRecordBytes(format, recordBytes);
  TRecordHandler record(recordHandle);
  EXPECT_EQ(record.GetNumFields(), GetParam().expectedFieldCount);

  for (int16_t index = 1; index <= 4; ++index) {
    SCOPED_TRACE("reading field " + std::to_string(index));
    const FieldData expected = Contains(GetParam().refusedReads, index) ? FieldData{} : kValues[index - 1];
    EXPECT_EQ(ReadThroughFramework(record, index, kDamagedBlockFields[index - 1].type), expected);
  }
  for (int16_t index = 1; index <= 4; ++index) {
    SCOPED_TRACE("writing field " + std::to_string(index));
    const int32_t type = kDamagedBlockFields[index - 1].type;
    // A snapshot taken before each write, so a refused write can be shown to change no byte.
    const std::vector<uint8_t> before = Bytes(recordHandle);
    if (Contains(GetParam().refusedWrites, index)) {
      EXPECT_FALSE(WriteThroughFramework(record, index, type, NewValueOf(type)));
      EXPECT_EQ(Bytes(recordHandle), before);
    } else {
      EXPECT_TRUE(WriteThroughFramework(record, index, type, NewValueOf(type)));
      EXPECT_EQ(ReadThroughFramework(record, index, type), NewValueOf(type));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedBlocksTest, ::testing::ValuesIn(kCases), CaseNamedBy<&DamageCase::name>());

// Field 2's slot offset of 30000 lies outside the record. Writing text field 3 repacks all texts,
// field 2 comes out empty, and the real in field 4 keeps 1.5.
TEST_F(RecordsTest, ATextSlotPointingOutsideTheRecordIsTakenAsEmptyWhenAnotherTextIsWritten) {
  std::vector<uint8_t> recordBytes = standin::BuildRecordBlock(13, kDamagedBlockFields, kValues);
  Poke(recordBytes, SlotAt(2) + 2, int16_t{30000});
  const HostHandle format = AddFormat(kDamagedBlockFields);
  const HostHandle recordHandle = AddRecordBytes(format, recordBytes);
  TRecordHandler record(recordHandle);
  ASSERT_TRUE(WriteThroughFramework(record, 3, 4, std::string("rewritten")));
  EXPECT_EQ(Decode(recordHandle, kDamagedBlockFields, 2), FieldData{std::string()});
  EXPECT_EQ(Decode(recordHandle, kDamagedBlockFields, 3), FieldData{std::string("rewritten")});
  EXPECT_EQ(Decode(recordHandle, kDamagedBlockFields, 4), FieldData{1.5});
}

// The format gives field 1 offset -4 with style 6 and accuracy 2. The read fails and keeps the
// holder's 41, but it still copies the style and accuracy.
TEST_F(RecordsTest, AReadThatFailsOnTheRecordStillTakesTheFieldsStyle) {
  std::vector<FieldEntry> fields = kDamagedBlockFields;
  fields[0].style = 6;
  fields[0].accuracy = 2;
  fields[0].valueOffset = -4;
  const HostHandle format = AddFormat(fields);
  TRecordHandler record(AddRecordBytes(format, standin::BuildRecordBlock(13, kDamagedBlockFields, kValues)));
  TFieldValue holder(1, 0, 0);
  ASSERT_TRUE(holder.SetLong(41));
  EXPECT_FALSE(record.GetFieldValue(1, holder));
  EXPECT_EQ(ValueOf(holder), FieldData{41});
  EXPECT_EQ(holder.GetStyle(), 6);
  EXPECT_EQ(holder.GetAccuracy(), 2);

  // A holder of another type is not touched at all.
  TFieldValue other(3, 0, 0);
  // A holder of type 3 fails the type match before the style is set, so its style stays 0.
  EXPECT_FALSE(record.GetFieldValue(1, other));
  EXPECT_EQ(other.GetStyle(), 0);
}

TEST_F(RecordsTest, AFieldNameWithADamagedLengthIsHandedOutWithinItsBuffer) {
  std::vector<uint8_t> formatBytes = standin::BuildFormatBlock(13, kDamagedBlockFields, true);
  // This damages the count byte of entry 2's name. The 22-byte buffer holds at most 21 characters
  // behind the count, so the count comes back as 21.
  formatBytes[EntryAt(2) + 6] = 200;
  const TFormatHandler format(AddFormatBytes(formatBytes));
  unsigned char name[22];
  format.GetFieldName(2, name);
  EXPECT_EQ(name[0], 21);
}

// Null handles give an invalid layout of kind 0, no fields, failing reads and writes, and no host
// call for the record's format.
TEST_F(RecordsTest, HandlersOnNullHandlesHaveNoFields) {
  TRecordHandler record(nullptr);
  const TFormatHandler format(nullptr);
  EXPECT_FALSE(record.GetLayout().valid);
  EXPECT_EQ(record.GetLayout().kind, 0);
  EXPECT_EQ(record.GetNumFields(), 0);
  EXPECT_EQ(format.GetNumFields(), 0);
  EXPECT_EQ(format.GetFieldType(1), 0);
  EXPECT_FALSE(format.IsParametricFormat());
  EXPECT_EQ(ReadThroughFramework(record, 1, 1), FieldData{});
  EXPECT_FALSE(WriteThroughFramework(record, 1, 1, FieldData{1}));
  EXPECT_EQ(CallCount(Planora::Services::GetRecordFormat::kNumber), 0);
}

}  // namespace
