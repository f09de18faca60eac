// Reading streams: both byte orders, the names a read tree gets, a stream that
// misleads the byte-order rule, and malformed input, which must fail cleanly.

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "PNFC/Tools/ByteOrder.h"
#include "PNFC/Tools/DataStreamReader.h"
#include "PNFC/Tools/PNDataSerializer.h"
#include "PNFC/Tools/tests/ByteTestSupport.h"

using namespace PNFC::Tools;

namespace {

// A record is a 2-byte id, a 4-byte total counting the whole record including its header, values
// each as a 4-byte size and its bytes, a zero size ending the values, and then subgroups up to the
// total. Here the main group (id 0, total 0x1C = 28 = 6 + 4 + 18) has no values and holds group
// 0x1100 = 4352, whose total 0x12 = 18 = 6 + 4 + 4 + 4 covers one 4-byte value "abc" and its
// terminator.
const char kNativeSmallStream[] =
    "00 00 | 1C 00 00 00 | 00 00 00 00 |"
    " 00 11 | 12 00 00 00 | 04 00 00 00 61 62 63 00 | 00 00 00 00";
// The same tree as a machine of the other byte order writes it.
const char kSwappedSmallStream[] =
    "00 00 | 00 00 00 1C | 00 00 00 00 |"
    " 11 00 | 00 00 00 12 | 00 00 00 04 61 62 63 00 | 00 00 00 00";

// Passes the vector's size as the 32-bit length ReadData takes.
bool Read(PNDataSerializer& serializer, const Bytes& stream) {
  return serializer.ReadData(stream.data(), static_cast<uint32_t>(stream.size()));
}

class SerializerReadTest : public ByteOrderTest {};

// Each stream must read into the same tree and be written back byte for byte, so a stream is
// written again in the order it was read in.
TEST_F(SerializerReadTest, ReadsBothByteOrdersAndWritesBackInTheOrderFound) {
  for (const char* hex : {kNativeSmallStream, kSwappedSmallStream}) {
    SCOPED_TRACE(hex);
    // Reset inside the loop, because the first stream's read decides the order for the module.
    SetByteOrderMode(kByteOrderUndecided);
    const Bytes stream = HexBytes(hex);
    PNDataSerializer serializer;
    ASSERT_TRUE(Read(serializer, stream));

    const PNDataGroup* main = serializer.GetMainGroup();
    ASSERT_EQ(main->GetValueCount(), 0u);
    ASSERT_EQ(main->GetGroupCount(), 1u);
    const PNDataGroup* group = serializer.GetGroup(4352, nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->GetName().GetText(), "Gr1100");
    ASSERT_EQ(group->GetValueCount(), 1u);
    EXPECT_STREQ(group->GetValueSlot(0)->GetName().GetText(), "Value0");
    EXPECT_STREQ(group->GetValue(0, nullptr).GetString().GetText(), "abc");

    EXPECT_EQ(ToHex(WriteStream(serializer)), ToHex(stream));
  }
}

// Reading the swapped stream leaves the module swapped, so a separate serializer built afterwards
// writes big-endian: total 00 00 00 1C, id 00 02, and the value 1 as 00 00 00 01.
TEST_F(SerializerReadTest, AfterASwappedReadNewTreesAreWrittenSwapped) {
  PNDataSerializer reader;
  ASSERT_TRUE(Read(reader, HexBytes(kSwappedSmallStream)));

  PNDataSerializer writer;
  writer.AddGroup(2, nullptr)->SetValue(PNDataValue(uint32_t{1}), 0, nullptr);
  EXPECT_EQ(ToHex(WriteStream(writer)),
            ToHex(HexBytes("00 00 | 00 00 00 1C | 00 00 00 00 |"
                           " 00 02 | 00 00 00 12 | 00 00 00 04 00 00 00 01 | 00 00 00 00")));
}

// A read tree names its values "Value0", "Value1" and so on by position, so the key "kNameID"
// matches no slot and each lookup falls back to its index: index 1 with "kNameID" gives "title".
TEST_F(SerializerReadTest, ReadValuesAreNamedByPositionSoKeysFallBackToTheIndex) {
  PNDataSerializer writer;
  PNDataGroup* layout = writer.AddGroup(4352, "CLayoutData");
  layout->SetValue(PNDataValue("name"), 0, "kNameID");
  layout->SetValue(PNDataValue("title"), 1, "kTitleID");
  const Bytes stream = WriteStream(writer);

  PNDataSerializer reader;
  ASSERT_TRUE(Read(reader, stream));
  const PNDataGroup* read = reader.GetGroup(4352, nullptr);
  EXPECT_STREQ(read->GetValueSlot(1)->GetName().GetText(), "Value1");
  EXPECT_STREQ(read->GetValue(0, "kNameID").GetString().GetText(), "name");
  EXPECT_STREQ(read->GetValue(1, "kNameID").GetString().GetText(), "title");
  // A key an older writer never stored reads as the empty text.
  EXPECT_EQ(read->GetValue(12, "kNamespaceID").GetString().GetLength(), 0);
}

// A main group with one value of 65522 bytes: the main total is exactly 65536, whose
// swapped reading (256) is the smaller, so the rule first picks the wrong order.
Bytes StreamOf65536Bytes(bool swapped) {
  // 0x5A fills everything, so every byte the header and terminator do not overwrite belongs to the
  // one value.
  Bytes stream(65536, 0x5A);
  // Writes a 32-bit number least significant byte first for the native stream, and most
  // significant byte first for the swapped one.
  const auto put32 = [&](size_t at, uint32_t number) {
    for (int i = 0; i < 4; ++i)
      stream[at + static_cast<size_t>(i)] = static_cast<uint8_t>(number >> (swapped ? 24 - 8 * i : 8 * i));
  };
  stream[0] = stream[1] = 0;
  // The sizes add up: 6 header bytes, 4 for the value size, 65522 value bytes and a 4-byte
  // terminator make 65536.
  put32(2, 65536);
  put32(6, 65522);
  put32(65532, 0);
  return stream;
}

// The read must succeed in both orders even though the total misleads the rule, and must end with
// the module in the stream's real order, so that writing back reproduces the stream.
TEST_F(SerializerReadTest, AStreamThatMisleadsTheRuleStillLoads) {
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "swapped" : "native");
    // Reset per pass, since the previous pass left the order decided.
    SetByteOrderMode(kByteOrderUndecided);
    const Bytes stream = StreamOf65536Bytes(swapped);
    PNDataSerializer serializer;
    ASSERT_TRUE(Read(serializer, stream));
    const PNDataGroup* main = serializer.GetMainGroup();
    ASSERT_EQ(main->GetValueCount(), 1u);
    EXPECT_EQ(main->GetValueSlot(0)->GetSize(), 65522u);
    // The value's last byte is checked to show that all 65522 bytes were kept.
    EXPECT_EQ(main->GetValueSlot(0)->GetData()[65521], 0x5A);
    EXPECT_EQ(GetByteOrderMode(), swapped ? kByteOrderSwapped : kByteOrderNative);
    EXPECT_EQ(ToHex(WriteStream(serializer)), ToHex(stream));
  }
}

// After a swapped read, reading a native stream ends native: each ReadData decides the order
// afresh instead of keeping the earlier decision.
TEST_F(SerializerReadTest, ASecondReadStartsUndecided) {
  PNDataSerializer serializer;
  ASSERT_TRUE(Read(serializer, HexBytes(kSwappedSmallStream)));
  ASSERT_TRUE(Read(serializer, HexBytes(kNativeSmallStream)));
  EXPECT_EQ(GetByteOrderMode(), kByteOrderNative);
}

// One extra 0xFF follows the 28-byte record; the read stops at the main total and still succeeds.
TEST_F(SerializerReadTest, TrailingBytesAfterTheMainRecordAreIgnored) {
  Bytes stream = HexBytes(kNativeSmallStream);
  stream.push_back(0xFF);
  PNDataSerializer serializer;
  ASSERT_TRUE(Read(serializer, stream));
  EXPECT_NE(serializer.GetGroup(4352, nullptr), nullptr);
}

// ---- Malformed streams --------------------------------------------------------------

// n nested groups of ten bytes each (header and terminator), inside the main group.
Bytes NestedStream(uint32_t depth) {
  // Record 0 is the outer one; each record has id bytes 01 00, a total whose low two bytes are
  // set, and zeros for the total's upper bytes and the value terminator, then holds the next
  // record. For depth 2 there are three records with totals 30, 20 and 10.
  Bytes stream;
  const uint32_t records = depth + 1;
  for (uint32_t level = 0; level < records; ++level) {
    const uint32_t total = 10 * (records - level);
    stream.insert(stream.end(),
                  {0x01, 0x00, static_cast<uint8_t>(total), static_cast<uint8_t>(total >> 8), 0, 0, 0, 0, 0, 0});
  }
  return stream;
}

// A named case and the function that builds its bytes.
struct BadStream {
  const char* name;
  std::function<Bytes()> make;
};

// Makes gtest show a failing case by its name instead of its bytes.
void PrintTo(const BadStream& c, std::ostream* out) { *out << c.name; }

Bytes Hex(const char* hex) { return HexBytes(hex); }

// Cuts a valid stream short after count bytes.
Bytes Prefix(const char* hex, size_t count) {
  Bytes bytes = HexBytes(hex);
  bytes.resize(count);
  return bytes;
}

// Parameterized over the bad streams, with the byte order reset before each one.
class BadStreamTest : public ByteOrderTest, public ::testing::WithParamInterface<BadStream> {};

TEST_P(BadStreamTest, FailsAndLeavesAnEmptyTree) {
  // An exact-size heap copy, so a read past the end is caught by the address sanitizer.
  const Bytes stream = GetParam().make();
  const auto copy = std::make_unique<uint8_t[]>(stream.size());
  std::copy(stream.begin(), stream.end(), copy.get());

  PNDataSerializer serializer;
  // The tree is filled first, so the checks below show that a failed read empties what was there
  // and gives the main group back its default name.
  serializer.AddGroup(9, nullptr)->SetValue(PNDataValue("old"), 0, nullptr);
  serializer.GetMainGroup()->SetValue(PNDataValue("old"), 0, nullptr);
  const bool read = serializer.ReadData(copy.get(), static_cast<uint32_t>(stream.size()));

  EXPECT_FALSE(read);
  EXPECT_EQ(serializer.GetMainGroup()->GetValueCount(), 0u);
  EXPECT_EQ(serializer.GetMainGroup()->GetGroupCount(), 0u);
  EXPECT_STREQ(serializer.GetMainGroup()->GetName().GetText(), "MainGroup");
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Reader, BadStreamTest,
    ::testing::Values(
        BadStream{"Empty", [] { return Bytes{}; }}, BadStream{"TwoBytes", [] { return Hex("00 00"); }},
        BadStream{"SixBytes", [] { return Prefix(kNativeSmallStream, 6); }},
        BadStream{"NineBytes", [] { return Prefix(kNativeSmallStream, 9); }},
        BadStream{"TruncatedSubgroup", [] { return Prefix(kNativeSmallStream, 27); }},
        BadStream{"MainTotalBeyondTheBuffer",
                  // The subgroup header fits, its total fits the claimed main total, but
                  // its record runs past the real end.
                  [] { return Hex("00 00 | 00 01 00 00 | 00 00 00 00 | 01 00 | 20 00 00 00"); }},
        BadStream{"SubgroupTotalBeyondItsParent",
                  [] {
                    // The subgroup claims 0x13 = 19 bytes, one more than it has, so 6 + 4 + 19 =
                    // 29 overruns the main total of 28.
                    return Hex(
                        "00 00 | 1C 00 00 00 | 00 00 00 00 |"
                        " 00 11 | 13 00 00 00 | 04 00 00 00 61 62 63 00 | 00 00 00 00");
                  }},
        BadStream{"ValueSizeLeavesNoRoomForTheNextSize",
                  [] {
                    // The value size 5 uses 4 + 5 = 9 of the 12 bytes after the subgroup's header,
                    // leaving 3, too few for the next 4-byte size.
                    return Hex(
                        "00 00 | 1C 00 00 00 | 00 00 00 00 |"
                        " 00 11 | 12 00 00 00 | 05 00 00 00 61 62 63 00 | 00 00 00 00");
                  }},
        BadStream{"ValueSizePastTheEnd", [] { return Hex("00 00 | 10 00 00 00 | 09 00 00 00 61 62 63 00 | 00 00"); }},
        // 6 + 4 + 0xFFFFFFFF wraps to 9 in 32 bits.
        BadStream{"ValueSizeThatWraps", [] { return Hex("00 00 | 10 00 00 00 | FF FF FF FF 61 62 63 00 | 00 00"); }},
        BadStream{"NoTerminator", [] { return Hex("00 00 | 0D 00 00 00 | 01 00 00 00 41 | 01 00"); }},
        BadStream{"TotalSmallerThanItsValues",
                  [] { return Hex("00 00 | 0A 00 00 00 | 01 00 00 00 41 | 00 00 00 00"); }},
        BadStream{"SubgroupOfTotalZero", [] { return Hex("00 00 | 10 00 00 00 | 00 00 00 00 | 05 00 | 00 00 00 00"); }},
        BadStream{"SubgroupShorterThanAHeader",
                  [] { return Hex("00 00 | 10 00 00 00 | 00 00 00 00 | 05 00 | 06 00 00 00"); }},
        BadStream{"RemainderShorterThanAHeader", [] { return Hex("00 00 | 0E 00 00 00 | 00 00 00 00 | 05 00 00 00"); }},
        BadStream{"NestedTooDeep", [] { return NestedStream(kMaxGroupNesting + 1); }}),
    [](const ::testing::TestParamInfo<BadStream>& info) { return std::string(info.param.name); });

// Exactly kMaxGroupNesting levels below the main record still read, while one more is among the
// bad streams. The loop walks the single-child chain and counts its levels.
TEST_F(SerializerReadTest, NestingUpToTheCapReads) {
  const Bytes stream = NestedStream(kMaxGroupNesting);
  PNDataSerializer serializer;
  ASSERT_TRUE(Read(serializer, stream));
  const PNDataGroup* group = serializer.GetMainGroup();
  uint32_t depth = 0;
  while (group->GetGroupCount() == 1) {
    group = group->GetGroupAt(0);
    ++depth;
  }
  EXPECT_EQ(depth, kMaxGroupNesting);
}

TEST_F(SerializerReadTest, AFailedReadKeepsTheOrderTheRulePicked) {
  // Readable in neither order; the total decides native first.
  PNDataSerializer serializer;
  // Ten bytes claiming a total of 28 cannot be read in either order, yet the mode the rule chose
  // stays set after the failure.
  ASSERT_FALSE(Read(serializer, HexBytes("00 00 | 1C 00 00 00 | 00 00")));
  EXPECT_EQ(GetByteOrderMode(), kByteOrderNative);

  // Nothing read: the order stays undecided.
  SetByteOrderMode(kByteOrderSwapped);
  // A read of nothing fails and puts the mode back to undecided, even though it was swapped
  // before.
  ASSERT_FALSE(serializer.ReadData(nullptr, 0));
  EXPECT_EQ(GetByteOrderMode(), kByteOrderUndecided);
  // A null buffer with a non-zero length also just fails.
  ASSERT_FALSE(serializer.ReadData(nullptr, 40));
}

}  // namespace
