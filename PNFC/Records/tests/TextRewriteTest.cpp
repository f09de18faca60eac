// Writing a text moves the texts behind it: the record must come out packed exactly,
// every other text intact, within the limits of the 16-bit slots.

#include <climits>

#include "PNFC/Records/tests/RecordsFixture.h"

namespace {

std::string Text(std::size_t length, char first = 'a') {
  std::string text(length, ' ');
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>(first + i % 26);
  return text;
}

class TextRewriteTest : public RecordsKindTest {
 protected:
  // Two texts with an integer between them, so the fixed area ends at 12.
  void MakeRecord(const std::string& first, const std::string& second) {
    fields_ = standin::LayOutFields({{4, "First"}, {1, "Number"}, {4, "Second"}});
    format_ = AddFormat(fields_);
    recordHandle_ = AddRecord(format_, fields_, {first, 77, second});
  }

  std::vector<FieldEntry> fields_;
  HostHandle format_ = nullptr;
  HostHandle recordHandle_ = nullptr;
};

TEST_P(TextRewriteTest, AGrowingTextPushesTheNextOneToTheNextEvenOffset) {
  MakeRecord("ab", "cde");
  TRecordHandler record(recordHandle_);
  ASSERT_TRUE(WriteThroughFramework(record, 1, 4, std::string("xyz")));

  constexpr int16_t kFixedEnd = 12;
  EXPECT_EQ(Slot(recordHandle_, fields_, 1).length, 3);
  EXPECT_EQ(Slot(recordHandle_, fields_, 1).offset, kFixedEnd);
  EXPECT_EQ(Slot(recordHandle_, fields_, 3).length, 3);
  EXPECT_EQ(Slot(recordHandle_, fields_, 3).offset, kFixedEnd + 4);
  // The record ends right after the second text's pad byte; both pads are zero.
  const std::vector<uint8_t> bytes = Bytes(recordHandle_);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(ValueArea() + kFixedEnd + 8));
  const std::vector<uint8_t> texts(bytes.begin() + ValueArea() + kFixedEnd, bytes.end());
  EXPECT_EQ(texts, (std::vector<uint8_t>{'x', 'y', 'z', 0, 'c', 'd', 'e', 0}));
  EXPECT_EQ(Decode(recordHandle_, fields_, 2), FieldData{77});
}

TEST_P(TextRewriteTest, TextsOfEveryLengthReadBackAndLeaveTheOtherTextAlone) {
  MakeRecord("first", "the second text stays");
  TRecordHandler record(recordHandle_);
  for (std::size_t length : {0u, 1u, 2u, 3u, 254u, 255u, 256u, 257u, 1000u, 4097u, 20000u, 0u, 7u}) {
    SCOPED_TRACE("length " + std::to_string(length));
    const std::string text = Text(length);
    ASSERT_TRUE(WriteThroughFramework(record, 1, 4, text));
    EXPECT_EQ(ReadThroughFramework(record, 1, 4), FieldData{text});
    EXPECT_EQ(Decode(recordHandle_, fields_, 3), FieldData{std::string("the second text stays")});
    // Nothing is left behind: the record is exactly its fixed area and two padded texts.
    const std::size_t padded = length + length % 2;
    EXPECT_EQ(Bytes(recordHandle_).size(), ValueArea() + 12 + padded + 22);
    // Even an empty text keeps a slot that points into the text area.
    EXPECT_GT(Slot(recordHandle_, fields_, 1).offset, 0);
  }
}

TEST_P(TextRewriteTest, TheLastTextOfTheRecordSurvivesAWriteToAnEarlierOne) {
  // The last text ends at the very end of the record, where a check against a fixed
  // header size instead of the kind's value area would take it for damaged.
  fields_ = standin::LayOutFields({{4, "A"}, {4, "B"}, {4, "C"}});
  format_ = AddFormat(fields_);
  recordHandle_ = AddRecord(format_, fields_, {std::string("1"), std::string(), std::string("tail")});
  TRecordHandler record(recordHandle_);
  ASSERT_TRUE(WriteThroughFramework(record, 1, 4, std::string("one")));
  ASSERT_TRUE(WriteThroughFramework(record, 2, 4, std::string("two")));
  EXPECT_EQ(Decode(recordHandle_, fields_, 1), FieldData{std::string("one")});
  EXPECT_EQ(Decode(recordHandle_, fields_, 2), FieldData{std::string("two")});
  EXPECT_EQ(Decode(recordHandle_, fields_, 3), FieldData{std::string("tail")});
}

TEST_P(TextRewriteTest, AFieldWhoseSlotHoldsNoTextTakesANewOne) {
  MakeRecord("ab", "cd");
  // A slot whose offset is 0 has no text at all (as in a record made by an older writer).
  std::vector<uint8_t> bytes = Bytes(recordHandle_);
  const int32_t slotAt = ValueArea() + fields_[0].valueOffset;
  bytes[slotAt] = bytes[slotAt + 1] = bytes[slotAt + 2] = bytes[slotAt + 3] = 0;
  recordHandle_ = AddRecordBytes(format_, bytes);
  TRecordHandler record(recordHandle_);
  EXPECT_EQ(ReadThroughFramework(record, 1, 4), FieldData{std::string()});

  ASSERT_TRUE(WriteThroughFramework(record, 1, 4, std::string("kept")));
  EXPECT_EQ(Decode(recordHandle_, fields_, 1), FieldData{std::string("kept")});
  EXPECT_EQ(Decode(recordHandle_, fields_, 3), FieldData{std::string("cd")});
}

// The texts, each padded to an even length, must end where a 16-bit slot reaches
// (planora/contract/RecordTexts.h), not merely start there: a record whose last text
// ends beyond is written, but a drawing saved with it cannot be opened again.
TEST_P(TextRewriteTest, TextsThatWouldEndBeyondTheSlotsAreRefusedAndTheRecordKept) {
  MakeRecord("ab", "cde");
  TRecordHandler record(recordHandle_);
  // After the fixed area of 12, a first text of 32750 bytes ends the second ("cde" and
  // its pad) at 32766; one of 32751 (32752 with its pad) would start the second at
  // 32764, within a slot's reach, but end it at 32768.
  const std::vector<uint8_t> before = Bytes(recordHandle_);
  EXPECT_FALSE(WriteThroughFramework(record, 1, 4, Text(32751)));
  EXPECT_FALSE(WriteThroughFramework(record, 1, 4, Text(40000)));
  EXPECT_EQ(Bytes(recordHandle_), before);

  EXPECT_TRUE(WriteThroughFramework(record, 1, 4, Text(32750)));
  EXPECT_EQ(Slot(recordHandle_, fields_, 3).offset, 32762);
  EXPECT_EQ(Decode(recordHandle_, fields_, 3), FieldData{std::string("cde")});

  // The last text alone: 32754 bytes end at 32766; 32755 end at 32767, and their pad
  // at 32768.
  EXPECT_TRUE(WriteThroughFramework(record, 1, 4, std::string()));
  EXPECT_TRUE(WriteThroughFramework(record, 3, 4, Text(32754)));
  EXPECT_EQ(Decode(recordHandle_, fields_, 3), FieldData{Text(32754)});
  EXPECT_FALSE(WriteThroughFramework(record, 3, 4, Text(32755)));
  EXPECT_FALSE(WriteThroughFramework(record, 3, 4, Text(32768)));
  EXPECT_EQ(Decode(recordHandle_, fields_, 3), FieldData{Text(32754)});
}

TEST_P(TextRewriteTest, WithoutMemoryForTheTextsNothingChanges) {
  MakeRecord("ab", "cde");
  TRecordHandler record(recordHandle_);
  const std::vector<uint8_t> before = Bytes(recordHandle_);
  const std::size_t liveHandles = host_.Handles().LiveCount();
  host_.SetService(Planora::Services::NewHandle::kNumber,
                   reinterpret_cast<void*>(+[](int32_t) -> Planora::HostMemoryHandle { return nullptr; }));
  EXPECT_FALSE(WriteThroughFramework(record, 1, 4, std::string("xyz")));
  EXPECT_EQ(Bytes(recordHandle_), before);
  EXPECT_EQ(host_.Handles().LiveCount(), liveHandles);
}

// Records beyond this size cannot grow in the growth test below.
int32_t gGrowthLimit = 0;

int32_t PN_CDECL LimitedSetHandleSize(Planora::HostMemoryHandle handle, int32_t size) {
  standin::HandleTable& handles = standin::Host::Current().Handles();
  if (size > gGrowthLimit && size > handles.SizeOf(handle)) return 0;
  return handles.Resize(handle, static_cast<uint32_t>(size)) ? 1 : 0;
}

TEST_P(TextRewriteTest, ATextTheRecordCannotGrowForIsReportedAndItsSlotClaimsNothing) {
  MakeRecord("ab", "cde");
  TRecordHandler record(recordHandle_);
  // Room for the first text (4 bytes after the fixed area of 12), not for the second.
  gGrowthLimit = ValueArea() + 12 + 4;
  host_.SetService(Planora::Services::SetHandleSize::kNumber, reinterpret_cast<void*>(&LimitedSetHandleSize));
  EXPECT_FALSE(WriteThroughFramework(record, 1, 4, std::string("xyz")));

  EXPECT_EQ(Decode(recordHandle_, fields_, 1), FieldData{std::string("xyz")});
  const standin::TextSlot second = Slot(recordHandle_, fields_, 3);
  EXPECT_EQ(second.length, 0);
  EXPECT_EQ(Decode(recordHandle_, fields_, 3), FieldData{std::string()});
  EXPECT_EQ(Bytes(recordHandle_).size(), static_cast<std::size_t>(gGrowthLimit));
}

TEST_P(TextRewriteTest, ATextWriteLocksAndUnlocksTheRecordAndItsFormatAndFreesItsHandles) {
  MakeRecord("ab", "cde");
  TRecordHandler record(recordHandle_);
  const std::size_t liveHandles = host_.Handles().LiveCount();
  host_.Recorder().Clear();
  ASSERT_TRUE(WriteThroughFramework(record, 3, 4, std::string("changed")));

  int32_t recordLocks = 0, formatLocks = 0;
  for (const standin::RecordedCall& call : host_.Recorder().CallsOf(Planora::Services::LockOrUnlockHandle::kNumber)) {
    const int32_t change = std::get<int64_t>(call.arguments[1]) != 0 ? 1 : -1;
    const void* handle = std::get<const void*>(call.arguments[0]);
    if (handle == recordHandle_) recordLocks += change;
    if (handle == format_) formatLocks += change;
    EXPECT_GE(recordLocks, 0);
    EXPECT_GE(formatLocks, 0);
  }
  EXPECT_EQ(recordLocks, 0);
  EXPECT_EQ(formatLocks, 0);
  EXPECT_FALSE(host_.Handles().IsLocked(static_cast<Planora::HostMemoryHandle>(recordHandle_)));
  EXPECT_EQ(host_.Handles().LiveCount(), liveHandles);
  EXPECT_GT(CallCount(Planora::Services::ResizeHandle::kNumber), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutKind, TextRewriteTest, kMajorVersionsOfEveryKind, MajorVersionName);

}  // namespace
