// Every field type under every layout kind: what the stand-in stored the framework
// reads, and what the framework writes the stand-in's own decoder finds at the
// field's place, with every other field left as it was.

#include <climits>

#include "PNFC/Records/tests/RecordsFixture.h"

namespace {

struct FieldCase {
  int16_t type;
  FieldData stored;
  FieldData written;  // monostate: the holder cannot read or write this type
};

// Types that hold nothing or that no holder takes sit between the others, so that a
// wrong offset or a text lost in repacking shows on their neighbours.
const std::vector<FieldCase> kRoundTripFields = {
    {1, 123456, -7},
    {2, true, false},
    {3, 2.5, -1e-300},
    {4, std::string("alpha"), std::string("a longer text than before")},
    {6, {}, {}},
    {5, std::string("five"), {}},
    {7, 12.75, 3.0},
    {8, std::string(), std::string("x")},
    {12, {}, {}},
    {9, std::string("nine"), std::string()},
    {10, 1e10, -2.0},
    {11, -0.5, 0.125},
    {13, {}, {}},
    {14, std::string("fourteen"), std::string("14")},
    {16, INT32_MIN, INT32_MAX},
    {17, LongPair{1, -2}, LongPair{INT32_MIN, INT32_MAX}},
    {15, {}, {}},
    {18, std::string("odd"), std::string("even")},
    {20, 90.0, -45.5},
    {21, 1.0, 2.0},
    {22, 3.0, 4.0},
    {19, std::string("the last text"), std::string("changed last")},
};

std::vector<FieldEntry> FieldsOf(const std::vector<FieldCase>& cases) {
  std::vector<FieldEntry> fields;
  for (const FieldCase& field : cases) fields.push_back({field.type, "Field" + std::to_string(field.type), 7, 3, 0});
  return standin::LayOutFields(fields);
}

std::vector<FieldData> StoredValues(const std::vector<FieldCase>& cases) {
  std::vector<FieldData> values;
  for (const FieldCase& field : cases) values.push_back(field.stored);
  return values;
}

bool Readable(const FieldCase& field) { return !std::holds_alternative<std::monostate>(field.written); }

class FieldRoundTripTest : public RecordsKindTest {};

TEST_P(FieldRoundTripTest, ValuesTheStandInStoredReadBackThroughTheFramework) {
  const std::vector<FieldEntry> fields = FieldsOf(kRoundTripFields);
  const HostHandle format = AddFormat(fields);
  const TRecordHandler record(AddRecord(format, fields, StoredValues(kRoundTripFields)));
  ASSERT_EQ(record.GetNumFields(), static_cast<int16_t>(kRoundTripFields.size()));

  for (int16_t index = 1; index <= record.GetNumFields(); ++index) {
    const FieldCase& field = kRoundTripFields[index - 1];
    SCOPED_TRACE("field type " + std::to_string(field.type));
    EXPECT_EQ(record.GetFieldType(index), field.type);
    TFieldValue holder(field.type, 0, 0);
    if (!Readable(field)) {
      EXPECT_FALSE(record.GetFieldValue(index, holder));
      continue;
    }
    ASSERT_TRUE(record.GetFieldValue(index, holder));
    EXPECT_EQ(ValueOf(holder), field.stored);
    // A read takes the field's style and accuracy along.
    EXPECT_EQ(holder.GetStyle(), 7);
    EXPECT_EQ(holder.GetAccuracy(), 3);
  }
}

TEST_P(FieldRoundTripTest, ValuesTheFrameworkWritesAreFoundByTheStandInAndNothingElseMoves) {
  const std::vector<FieldEntry> fields = FieldsOf(kRoundTripFields);
  const HostHandle format = AddFormat(fields);
  const HostHandle recordHandle = AddRecord(format, fields, StoredValues(kRoundTripFields));
  TRecordHandler record(recordHandle);

  for (int16_t index = 1; index <= static_cast<int16_t>(kRoundTripFields.size()); ++index) {
    const FieldCase& field = kRoundTripFields[index - 1];
    if (!Readable(field)) continue;
    SCOPED_TRACE("writing field type " + std::to_string(field.type));
    TFieldValue holder(field.type, 9, 4);
    AssignValue(holder, field.written);
    ASSERT_TRUE(record.SetFieldValue(index, holder));

    for (int other = 1; other <= static_cast<int>(kRoundTripFields.size()); ++other) {
      const FieldCase& expected = kRoundTripFields[other - 1];
      if (std::holds_alternative<std::monostate>(expected.stored)) continue;
      const bool rewritten = Readable(expected) && other <= index;
      EXPECT_EQ(Decode(recordHandle, fields, other), rewritten ? expected.written : expected.stored)
          << "field " << other << " (type " << expected.type << ")";
    }
  }

  // The style and accuracy of each written field went to the format (lengths always take style 5).
  const auto decoded = standin::DecodeFormatBlock(FormatKind(), Bytes(format));
  ASSERT_TRUE(decoded.has_value());
  for (std::size_t i = 0; i < kRoundTripFields.size(); ++i) {
    const bool isLength =
        kRoundTripFields[i].type == 7 || kRoundTripFields[i].type == 10 || kRoundTripFields[i].type == 11;
    EXPECT_EQ(decoded->fields[i].style, !Readable(kRoundTripFields[i]) ? 7 : isLength ? 5 : 9) << "field " << i + 1;
    EXPECT_EQ(decoded->fields[i].accuracy, Readable(kRoundTripFields[i]) ? 4 : 3) << "field " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutKind, FieldRoundTripTest, kMajorVersionsOfEveryKind, MajorVersionName);

}  // namespace
