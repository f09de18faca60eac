// Writing streams: the exact bytes, the order the byte-order rule sees the numbers
// in, and what is left out.

#include "PNFC/Tools/ByteOrder.h"
#include "PNFC/Tools/PNDataSerializer.h"
#include "PNFC/Tools/tests/ByteTestSupport.h"

using namespace PNFC::Tools;

namespace {

// A main group without values holding group 4352 with the text "abc".
const char kSmallStream[] =
    "00 00 | 1C 00 00 00 | 00 00 00 00 |"
    " 00 11 | 12 00 00 00 | 04 00 00 00 61 62 63 00 | 00 00 00 00";

// A tree shaped like the stored layout settings: texts, flags and numbers, and
// groups three deep.
void FillLayoutLikeTree(PNDataSerializer& serializer) {
  // Two top-level groups, 4352 and 4354, with 4354 holding 4355 and 4355 holding 4356; the values
  // mix texts, one-byte flags and 32-bit numbers.
  PNDataGroup* layout = serializer.AddGroup(4352, "CLayoutData");
  layout->SetValue(PNDataValue(TXString("dlg")), 0, "kNameID");
  layout->SetValue(PNDataValue(uint8_t{1}), 1, "kHasHelpBoxID");
  layout->SetValue(PNDataValue(uint32_t{11000}), 2, "kStrStartID");
  PNDataGroup* tables = serializer.AddGroup(4354, "Tables");
  tables->SetValue(PNDataValue(uint8_t{0}), 0, "AddToDlgRes");
  PNDataGroup* table = tables->AddGroup(4355, "Table");
  table->SetValue(PNDataValue(uint32_t{12000}), 0, "TableID");
  table->SetValue(PNDataValue("T"), 1, "TableName");
  PNDataGroup* entry = table->AddGroup(4356, "String");
  entry->SetValue(PNDataValue("s"), 0, "Name");
  entry->SetValue(PNDataValue("K"), 1, "Constant");
}

// Totals include subgroups, and a group's value terminator comes before its subgroups. 4356 is 6 +
// 6 + 6 + 4 = 22 (0x16), 4355 is 6 + 8 + 6 + 4 + 22 = 46 (0x2E), 4354 is 6 + 5 + 4 + 46 = 61
// (0x3D), 4352 is 6 + 8 + 5 + 8 + 4 = 31 (0x1F), and the main group is 10 + 31 + 61 = 102 (0x66);
// 11000 is 0x2AF8, stored as F8 2A 00 00.
const char kLayoutLikeStream[] =
    "00 00 | 66 00 00 00 | 00 00 00 00 |"
    // 4352: "dlg", 1, 11000
    " 00 11 | 1F 00 00 00 | 04 00 00 00 64 6C 67 00 | 01 00 00 00 01 | 04 00 00 00 F8 2A 00 00 | 00 00 00 00 |"
    // 4354: 0, then 4355
    " 02 11 | 3D 00 00 00 | 01 00 00 00 00 | 00 00 00 00 |"
    // 4355: 12000, "T", then 4356
    " 03 11 | 2E 00 00 00 | 04 00 00 00 E0 2E 00 00 | 02 00 00 00 54 00 | 00 00 00 00 |"
    // 4356: "s", "K"
    " 04 11 | 16 00 00 00 | 02 00 00 00 73 00 | 02 00 00 00 4B 00 | 00 00 00 00";

// Inherits the per-test byte-order reset.
class SerializerWriteTest : public ByteOrderTest {};

// Sizing alone must leave the order undecided; only WriteData decides it, as the checks after each
// step show.
TEST_F(SerializerWriteTest, WritesTheSmallExampleNatively) {
  PNDataSerializer serializer;
  serializer.AddGroup(4352, nullptr)->SetValue(PNDataValue(TXString("abc")), 0, nullptr);
  ASSERT_EQ(serializer.GetDataSize(), 28u);
  EXPECT_EQ(GetByteOrderMode(), kByteOrderUndecided) << "GetDataSize must not decide the byte order";
  EXPECT_EQ(ToHex(WriteStream(serializer)), ToHex(HexBytes(kSmallStream)));
  // The value size 4 was the first number to decide.
  EXPECT_EQ(GetByteOrderMode(), kByteOrderNative);
}

// Pins the full stream of the layout-like tree byte for byte.
TEST_F(SerializerWriteTest, WritesALayoutLikeTreeExactly) {
  PNDataSerializer serializer;
  FillLayoutLikeTree(serializer);
  EXPECT_EQ(ToHex(WriteStream(serializer)), ToHex(HexBytes(kLayoutLikeStream)));
}

// Read values carry position names, so the key "TableID" falls back to index 0 and gives 12000,
// and the read tree writes back unchanged.
TEST_F(SerializerWriteTest, ReadAndWrittenAgainGivesTheSameBytes) {
  const Bytes stream = HexBytes(kLayoutLikeStream);
  PNDataSerializer reader;
  ASSERT_TRUE(reader.ReadData(stream.data(), static_cast<uint32_t>(stream.size())));

  PNDataGroup* table = reader.GetGroup(4354, nullptr)->FindGroup(4355);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetValue(0, "TableID").GetInt(), 12000u);
  EXPECT_STREQ(table->FindGroup(4356)->GetValue(1, nullptr).GetString().GetText(), "K");
  EXPECT_EQ(ToHex(WriteStream(reader)), ToHex(stream));
}

// Writing the same tree twice, and writing a second identical tree, must give the same bytes as
// the first write, so the order decided by the first write must not change later ones.
TEST_F(SerializerWriteTest, StreamsDoNotDependOnEarlierWrites) {
  PNDataSerializer first;
  FillLayoutLikeTree(first);
  const Bytes once = WriteStream(first);
  const Bytes twice = WriteStream(first);
  PNDataSerializer second;
  FillLayoutLikeTree(second);
  EXPECT_EQ(ToHex(twice), ToHex(once));
  EXPECT_EQ(ToHex(WriteStream(second)), ToHex(once));
}

// Slots 0 to 2 are empty and are not written, so the one value goes out first: the group is 6 + 5
// + 4 = 15 (0x0F) bytes, the main group 10 + 15 = 25 (0x19), and on reading the value sits at
// index 0.
TEST_F(SerializerWriteTest, EmptySlotsAreLeftOutAndLaterValuesMoveDown) {
  PNDataSerializer serializer;
  PNDataGroup* group = serializer.AddGroup(7, nullptr);
  group->SetValue(PNDataValue(uint8_t{9}), 3, "kLate");
  EXPECT_EQ(ToHex(WriteStream(serializer)),
            ToHex(HexBytes("00 00 | 19 00 00 00 | 00 00 00 00 | 07 00 | 0F 00 00 00 | 01 00 00 00 09 | 00 00 00 00")));

  const Bytes stream = WriteStream(serializer);
  PNDataSerializer reader;
  ASSERT_TRUE(reader.ReadData(stream.data(), static_cast<uint32_t>(stream.size())));
  const PNDataGroup* read = reader.GetGroup(7, nullptr);
  ASSERT_EQ(read->GetValueCount(), 1u);
  EXPECT_EQ(read->GetValue(0, nullptr).GetInt(), 9u);
}

TEST_F(SerializerWriteTest, AnEmptyValueIsLeftOutRatherThanEndingTheList) {
  // Its size 0 would read as the terminator and the "after" bytes as a subgroup.
  PNDataSerializer serializer;
  PNDataGroup* group = serializer.AddGroup(7, nullptr);
  // A value of zero bytes, built from a null pointer and size 0.
  group->SetValue(PNDataValue(nullptr, 0), 0, nullptr);
  group->SetValue(PNDataValue("after"), 1, nullptr);
  const Bytes stream = WriteStream(serializer);

  PNDataSerializer reader;
  ASSERT_TRUE(reader.ReadData(stream.data(), static_cast<uint32_t>(stream.size())));
  const PNDataGroup* read = reader.GetGroup(7, nullptr);
  ASSERT_NE(read, nullptr);
  // Only "after" survives, so the empty value was left out and did not end the list.
  ASSERT_EQ(read->GetValueCount(), 1u);
  EXPECT_STREQ(read->GetValue(0, nullptr).GetString().GetText(), "after");
}

TEST_F(SerializerWriteTest, ALargeFirstValueMakesAFreshModuleWriteSwapped) {
  // 65536 reads smaller swapped, so the rule stores it swapped, and everything after
  // it follows; the stream still reads back.
  PNDataSerializer serializer;
  serializer.AddGroup(1, nullptr)->SetValue(PNDataValue(uint32_t{65536}), 0, nullptr);
  const Bytes stream = WriteStream(serializer);
  // Everything after the value is big-endian: the totals, the group id as 00 01, the size as 00 00
  // 00 04, and the value as 00 01 00 00.
  EXPECT_EQ(ToHex(stream), ToHex(HexBytes("00 00 | 00 00 00 1C | 00 00 00 00 |"
                                          " 00 01 | 00 00 00 12 | 00 00 00 04 00 01 00 00 | 00 00 00 00")));

  PNDataSerializer reader;
  ASSERT_TRUE(reader.ReadData(stream.data(), static_cast<uint32_t>(stream.size())));
  EXPECT_EQ(reader.GetGroup(1, nullptr)->GetValue(0, nullptr).GetInt(), 65536u);
}

// A null buffer makes WriteData write nothing and return 0.
TEST_F(SerializerWriteTest, WriteDataIntoNoBufferWritesNothing) {
  PNDataSerializer serializer;
  EXPECT_EQ(serializer.WriteData(nullptr), 0u);
}

}  // namespace
