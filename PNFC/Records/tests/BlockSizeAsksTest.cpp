// Planora is asked a block's size for every view of it, and a regeneration does
// thousands of record operations: an operation must ask a fixed number of times,
// however many fields the format has, not once or twice per field it passes.

#include <functional>

#include "PNFC/Records/TFormatHandler.h"
#include "PNFC/Records/tests/RecordsFixture.h"

namespace {

// One text field named "Label" behind `integers` integer fields.
std::vector<FieldEntry> FieldsWithIntegers(int integers) {
  std::vector<FieldEntry> fields;
  for (int i = 0; i < integers; ++i) fields.push_back({1, "Number" + std::to_string(i)});
  fields.push_back({4, "Label"});
  return standin::LayOutFields(fields);
}

std::vector<FieldData> ValuesWithIntegers(int integers) {
  std::vector<FieldData> values(static_cast<std::size_t>(integers), FieldData{7});
  values.push_back(std::string("text"));
  return values;
}

class BlockSizeAsksTest : public RecordsKindTest {
 protected:
  // The size asks of one operation on a record of `integers` integers and a text.
  int32_t AsksOf(int integers, const std::function<bool(TRecordHandler&, int16_t label)>& operation) {
    const std::vector<FieldEntry> fields = FieldsWithIntegers(integers);
    const HostHandle format = AddFormat(fields);
    const HostHandle record = AddRecord(format, fields, ValuesWithIntegers(integers));
    TRecordHandler handler(record);
    const int32_t before = CallCount(Planora::Services::GetHandleSize::kNumber);
    EXPECT_TRUE(operation(handler, static_cast<int16_t>(integers + 1)));
    return CallCount(Planora::Services::GetHandleSize::kNumber) - before;
  }
};

TEST_P(BlockSizeAsksTest, AnOperationAsksAsOftenWhateverTheNumberOfFields) {
  const struct {
    const char* name;
    std::function<bool(TRecordHandler&, int16_t)> operation;
  } operations[] = {
      {"find the last field by name",
       [](TRecordHandler& record, int16_t label) {
         return TFormatHandler(record.GetFormat()).FindField(Counted("Label").data()) == label;
       }},
      {"write the text behind the numbers",
       [](TRecordHandler& record, int16_t label) {
         return WriteThroughFramework(record, label, 4, std::string("a longer text"));
       }},
      {"read the text behind the numbers",
       [](TRecordHandler& record, int16_t label) {
         return ReadThroughFramework(record, label, 4) == FieldData{std::string("text")};
       }},
  };
  for (const auto& op : operations) {
    SCOPED_TRACE(op.name);
    EXPECT_EQ(AsksOf(2, op.operation), AsksOf(60, op.operation));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutKind, BlockSizeAsksTest, kMajorVersionsOfEveryKind, MajorVersionName);

}  // namespace
