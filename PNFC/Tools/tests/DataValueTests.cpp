// The value kinds: their bytes in the module's byte order, their display texts, and
// reading them back as text and number.

#include <functional>
#include <ostream>
#include <string>

#include "PNFC/Tools/ByteOrder.h"
#include "PNFC/Tools/PNDataValue.h"
#include "PNFC/Tools/tests/ByteTestSupport.h"

using namespace PNFC::Tools;

namespace {

// Copies the value's stored bytes, GetSize of them, into a vector for hex comparison.
Bytes DataOf(const PNDataValue& value) { return Bytes(value.GetData(), value.GetData() + value.GetSize()); }

// One value kind: how to build it, its expected stored bytes as hex, its display text, and the
// byte order expected afterwards.
struct KindCase {
  const char* name;
  std::function<PNDataValue()> make;  // called with the byte order undecided
  const char* bytes;
  const char* displayText;
  ByteOrderMode modeAfter;
};

// Makes gtest show a failing case by its name.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class ValueKindTest : public ByteOrderTest, public ::testing::WithParamInterface<KindCase> {};

// A new value must also have an empty name.
TEST_P(ValueKindTest, StoresTheBytesAndDisplayText) {
  const KindCase& c = GetParam();
  const PNDataValue value = c.make();
  EXPECT_EQ(ToHex(DataOf(value)), ToHex(HexBytes(c.bytes)));
  EXPECT_STREQ(value.GetDisplayText().GetText(), c.displayText);
  EXPECT_EQ(GetByteOrderMode(), c.modeAfter);
  EXPECT_EQ(value.GetName().GetLength(), 0);
}

const uint8_t kRaw[] = {0x0A, 0xFF, 0x00, 0x10};

// A 32-bit number decides for the order whose reading of its native bytes is smaller, unsigned or
// signed by its type. Unsigned 65536 read swapped is 256, so it decides swapped and is stored 00
// 01 00 00. Signed -2 read swapped is 0xFEFFFFFF, below -2, so it decides swapped too. Values that
// read the same both ways, like 0 and 0xFFFFFFFF, and one-byte values leave the order undecided.
// Texts get a terminating zero, and raw bytes show as "0x" plus each byte in hex without its
// leading zero.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueKindTest,
    ::testing::Values(
        KindCase{"Byte", [] { return PNDataValue(uint8_t{200}); }, "C8", "200", kByteOrderUndecided},
        KindCase{"SmallUnsignedDecidesNative", [] { return PNDataValue(uint32_t{11000}); }, "F8 2A 00 00", "11000",
                 kByteOrderNative},
        KindCase{"UnsignedWhoseSwapIsSmallerDecidesSwapped", [] { return PNDataValue(uint32_t{65536}); }, "00 01 00 00",
                 "65536", kByteOrderSwapped},
        KindCase{"UnsignedShowsAsSigned", [] { return PNDataValue(uint32_t{0xFFFFFFFFu}); }, "FF FF FF FF", "-1",
                 kByteOrderUndecided},
        // 128 swapped is 0x80000000: larger unsigned, negative signed.
        KindCase{"UnsignedComparesUnsigned", [] { return PNDataValue(uint32_t{128}); }, "80 00 00 00", "128",
                 kByteOrderNative},
        KindCase{"SignedComparesSigned", [] { return PNDataValue(int32_t{128}); }, "00 00 00 80", "128",
                 kByteOrderSwapped},
        KindCase{"SignedNegative", [] { return PNDataValue(int32_t{-2}); }, "FF FF FF FE", "-2", kByteOrderSwapped},
        KindCase{"SignedZeroDecidesNothing", [] { return PNDataValue(int32_t{0}); }, "00 00 00 00", "0",
                 kByteOrderUndecided},
        KindCase{"Text", [] { return PNDataValue(TXString("abc")); }, "61 62 63 00", "abc", kByteOrderUndecided},
        KindCase{"EmptyText", [] { return PNDataValue(TXString("")); }, "00", "", kByteOrderUndecided},
        KindCase{"CharPointerText", [] { return PNDataValue("x"); }, "78 00", "x", kByteOrderUndecided},
        KindCase{"RawBytesWithoutLeadingZeros", [] { return PNDataValue(kRaw, 4); }, "0A FF 00 10", "0xAFF010",
                 kByteOrderUndecided},
        KindCase{"NoRawBytes", [] { return PNDataValue(kRaw, 0); }, "", "0x", kByteOrderUndecided}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Inherits the per-test byte-order reset.
class ValueReadingTest : public ByteOrderTest {};

// After 65536 decides swapped, the value 7 is stored 00 00 00 07 and still reads back as 7. After
// the reset, a new value 7 decides native, and -5 reads as its two's complement unsigned.
TEST_F(ValueReadingTest, NumbersReadBackInEitherMode) {
  // Decides swapped; the number must still come back as it went in.
  const PNDataValue swapped(uint32_t{65536});
  EXPECT_EQ(swapped.GetInt(), 65536u);
  const PNDataValue later(uint32_t{7});
  EXPECT_EQ(ToHex(DataOf(later)), "00 00 00 07");
  EXPECT_EQ(later.GetInt(), 7u);

  SetByteOrderMode(kByteOrderUndecided);
  const PNDataValue native(uint32_t{7});
  EXPECT_EQ(ToHex(DataOf(native)), "07 00 00 00");
  EXPECT_EQ(native.GetInt(), 7u);
  EXPECT_EQ(PNDataValue(int32_t{-5}).GetInt(), static_cast<uint32_t>(-5));
}

// GetInt reads 1, 2 or 4 bytes as a number in the module's order, and any other size gives 0.
// "abc" is four bytes with its zero, so it reads natively as 0x00636261.
TEST_F(ValueReadingTest, GetIntBySize) {
  SetByteOrderMode(kByteOrderNative);
  const uint8_t bytes[] = {0x34, 0x12, 0x00, 0x00, 0x99};
  EXPECT_EQ(PNDataValue(uint8_t{0xAB}).GetInt(), 0xABu);
  EXPECT_EQ(PNDataValue(bytes, 2).GetInt(), 0x1234u);
  EXPECT_EQ(PNDataValue(bytes, 4).GetInt(), 0x1234u);
  EXPECT_EQ(PNDataValue(bytes, 3).GetInt(), 0u);
  EXPECT_EQ(PNDataValue(bytes, 5).GetInt(), 0u);
  EXPECT_EQ(PNDataValue(bytes, 0).GetInt(), 0u);
  EXPECT_EQ(PNDataValue("abc").GetInt(), 0x00636261u);

  // Swapped, the same bytes read most significant first: 34 12 becomes 0x3412, and 34 12 00 00
  // becomes 0x34120000.
  SetByteOrderMode(kByteOrderSwapped);
  EXPECT_EQ(PNDataValue(bytes, 2).GetInt(), 0x3412u);
  EXPECT_EQ(PNDataValue(bytes, 4).GetInt(), 0x34120000u);
}

// With the order undecided, reading two bytes decides it: 0x0011 swapped is smaller than 0x1100
// native, so the mode becomes swapped.
TEST_F(ValueReadingTest, GetIntOfTwoBytesDecidesAnUndecidedOrder) {
  const uint8_t bytes[] = {0x00, 0x11};  // 0x1100 read natively, 0x0011 swapped
  EXPECT_EQ(PNDataValue(bytes, 2).GetInt(), 0x0011u);
  EXPECT_EQ(GetByteOrderMode(), kByteOrderSwapped);
}

// GetString keeps zero bytes inside the data and drops only the last byte, so four bytes give a
// text of length 3; no data gives the empty text.
TEST_F(ValueReadingTest, GetStringKeepsZeroBytes) {
  const char stored[] = {'a', 0, 'b', 0};
  const TXString text = PNDataValue(stored, 4).GetString();
  ASSERT_EQ(text.GetLength(), 3);
  EXPECT_EQ(text.GetText()[0], 'a');
  EXPECT_EQ(text.GetText()[1], 0);
  EXPECT_EQ(text.GetText()[2], 'b');

  EXPECT_STREQ(PNDataValue(TXString("hello")).GetString().GetText(), "hello");
  EXPECT_EQ(PNDataValue(TXString("")).GetString().GetLength(), 0);
  EXPECT_EQ(PNDataValue(stored, 0).GetString().GetLength(), 0);
}

// A 100000-character text with one differing character must come back whole.
TEST_F(ValueReadingTest, LongTextRoundTrips) {
  std::string long_text(100000, 'x');
  long_text[5000] = 'y';
  const TXString text = PNDataValue(TXString(long_text.c_str())).GetString();
  ASSERT_EQ(text.GetLength(), 100000);
  EXPECT_EQ(std::string(text.GetText()), long_text);
}

// The missing value is four zero bytes that IsMissing recognizes, that read as 0, and that leave
// the order undecided.
TEST_F(ValueReadingTest, MissingValueIsFourZeroBytesThatReadAsNothing) {
  const PNDataValue missing = PNDataValue::Missing();
  EXPECT_TRUE(missing.IsMissing());
  EXPECT_EQ(ToHex(DataOf(missing)), "00 00 00 00");
  EXPECT_EQ(missing.GetInt(), 0u);
  // A text that was never stored reads as empty, not as three zero characters.
  EXPECT_EQ(missing.GetString().GetLength(), 0);
  EXPECT_EQ(GetByteOrderMode(), kByteOrderUndecided);
}

// Copy construction takes data and display text but leaves the name empty; assignment takes them
// too but keeps the target's own name "kKeep".
TEST_F(ValueReadingTest, CopyTakesDataAndTextButNotTheName) {
  PNDataValue original(uint8_t{5});
  original.SetName("kFlag");
  const PNDataValue copy(original);
  EXPECT_EQ(ToHex(DataOf(copy)), "05");
  EXPECT_STREQ(copy.GetDisplayText().GetText(), "5");
  EXPECT_EQ(copy.GetName().GetLength(), 0);

  PNDataValue assigned("old");
  assigned.SetName("kKeep");
  assigned = original;
  EXPECT_EQ(ToHex(DataOf(assigned)), "05");
  EXPECT_STREQ(assigned.GetName().GetText(), "kKeep");
}

}  // namespace
