// The stand-in's block builder against layouts worked out by hand: the parameters of
// the control object and of the link object, and the header of each layout kind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "planora/standin/RecordBlocks.h"

namespace {

using standin::FieldEntry;

// T text, B boolean, I integer, R real: the 46 control parameters in order.
constexpr char kControlKinds[] = "TBTITTTBTTTTTTBBTTTTBTTTTBTTTBBRRRRRRTTRRRRTRR";

// Names the parameters P0 to P45 in kControlKinds order. LayOutFields assigns their offsets.
std::vector<FieldEntry> ControlFields() {
  std::vector<FieldEntry> fields;
  for (const char kind : std::string(kControlKinds)) {
    const int16_t type = kind == 'T' ? 4 : kind == 'B' ? 2 : kind == 'I' ? 1 : 3;
    fields.push_back({type, "P" + std::to_string(fields.size())});
  }
  return standin::LayOutFields(fields);
}

TEST(RecordBlocksTest, TheControlParametersTakeTheirHandWorkedOffsets) {
  const std::vector<FieldEntry> fields = ControlFields();
  ASSERT_EQ(fields.size(), 46u);
  // Texts take 4 bytes, booleans 2, integers 4 and reals 10, packed with no gaps. For example, P3,
  // the integer, sits at 10 after text 0, boolean 4 and text 6. P31, the first real, sits at 108
  // and the next at 118.
  const int16_t expected[46] = {0,   4,   6,   10,  14,  18,  22,  26,  28,  32,  36,  40,  44,  48,  52,  54,
                                56,  60,  64,  68,  72,  74,  78,  82,  86,  90,  92,  96,  100, 104, 106, 108,
                                118, 128, 138, 148, 158, 168, 172, 176, 186, 196, 206, 216, 220, 230};
  for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i].valueOffset, expected[i]) << "parameter " << i;
  // The last parameter, a real at 230, ends at 240.
  EXPECT_EQ(standin::FixedAreaEnd(fields), 240);
  // A 52-byte kind-13 header plus 46 entries of 28 bytes gives 52 + 1288 = 1340.
  EXPECT_EQ(standin::BuildFormatBlock(13, fields, true).size(), 1340u);

  // Every text, empty or not, points into the text area, which starts at byte 46 + 240.
  std::vector<standin::FieldData> values(46);
  values[0] = std::string("abc");
  const std::vector<uint8_t> record = standin::BuildRecordBlock(13, fields, values);
  EXPECT_EQ(record.size(), 286u + 4u);
  const auto first = standin::DecodeTextSlot(13, fields, record, 1);
  const auto second = standin::DecodeTextSlot(13, fields, record, 3);
  ASSERT_TRUE(first && second);
  // Slot offsets count from byte 46, so 240 is the start of the text area. "abc" takes 4 bytes
  // there, which puts field 3's empty text at 244 and makes the record 290 bytes long.
  EXPECT_EQ(first->offset, 240);
  EXPECT_EQ(first->length, 3);
  EXPECT_EQ(second->offset, 244);
  EXPECT_EQ(second->length, 0);
}

// Two 4-byte texts at 0 and 4, then the 4-byte integer at 8.
TEST(RecordBlocksTest, TheLinkParametersEndTheirFixedAreaAt12) {
  const auto fields = standin::LayOutFields({{4, "A"}, {4, "B"}, {1, "C"}});
  EXPECT_EQ(fields[2].valueOffset, 8);
  EXPECT_EQ(standin::FixedAreaEnd(fields), 12);
}

TEST(RecordBlocksTest, EachKindHasItsHeader) {
  const std::vector<FieldEntry> fields = standin::LayOutFields({{3, "Width", 2, 4}});
  struct {
    int32_t kind;
    int32_t countAt;
    int32_t parametricAt;  // -1: none
    int32_t firstEntryAt;
  } const cases[] = {{6, 18, -1, 24}, {7, 18, -1, 26}, {8, 18, 26, 30}, {9, 32, 40, 44}, {13, 40, 48, 52}};
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    const std::vector<uint8_t> block = standin::BuildFormatBlock(c.kind, fields, true);
    // The header plus the one entry.
    ASSERT_EQ(block.size(), static_cast<std::size_t>(c.firstEntryAt + 28));
    EXPECT_EQ(block[12], c.kind == 6 ? 47 : 0);
    EXPECT_EQ(block[13], c.kind == 6 ? 0 : 47);
    int16_t count = 0;
    std::memcpy(&count, block.data() + c.countAt, 2);
    EXPECT_EQ(count, 1);
    if (c.parametricAt >= 0) {
      EXPECT_EQ(block[c.parametricAt], 1);
    }
    // Within an entry: type at +0, style at +4, accuracy at +5, name length at +6 and the name
    // from +7.
    EXPECT_EQ(block[c.firstEntryAt], 3);
    EXPECT_EQ(block[c.firstEntryAt + 4], 2);
    EXPECT_EQ(block[c.firstEntryAt + 5], 4);
    EXPECT_EQ(block[c.firstEntryAt + 6], 5);
    EXPECT_EQ(std::memcmp(block.data() + c.firstEntryAt + 7, "Width", 5), 0);
    const auto decoded = standin::DecodeFormatBlock(c.kind, block);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->parametric, c.parametricAt >= 0);
  }
}

}  // namespace
