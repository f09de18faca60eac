// The format by itself: fields by name, the parametric flag, styles, the default
// record, and the scratch format that a write to a non-parametric format with a
// parent asks of Planora.

#include <cstring>

#include "PNFC/Records/NewFormatBlock.h"
#include "PNFC/Records/TFormatHandler.h"
#include "PNFC/Records/tests/RecordsFixture.h"

namespace {

namespace Svc = Planora::Services;

// Twenty-one characters, one past the 20 that FindField compares. Field 3 is named by the first 20
// and field 4 by all 21.
const std::string kTwentyOne = "ABCDEFGHIJKLMNOPQRSTU";

// Entries are {type, name, style, accuracy}. Fields are numbered from 1, so "Label" is field 1 of
// type 4.
const std::vector<FieldEntry> kHandledFields = standin::LayOutFields({
    {4, "Label", 1, 2},
    {2, "Visible", 3, 4},
    {3, kTwentyOne.substr(0, 20), 5, 6},
    {1, kTwentyOne, 7, 8},
});

// Field 4's name shares its first 20 characters with field 3. Field 3 is found, so the earlier
// field wins. Index 0 means no match, as for a prefix, an empty name or a null pointer.
TEST_F(RecordsTest, FindFieldComparesTheFirst20CharactersWithoutCase) {
  const TFormatHandler format(AddFormat(kHandledFields));
  struct {
    std::string name;
    int16_t index;
  } const cases[] = {
      {"Label", 1},
      {"vISIBLE", 2},
      // A longer name is cut to 20 characters, so it finds the field named by those 20.
      {kTwentyOne.substr(0, 20) + "VWXYZ", 3},
      {kTwentyOne.substr(0, 20), 3},
      {"Lab", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(format.FindField(Counted(c.name).data()), c.index) << c.name;
  EXPECT_EQ(format.FindField(nullptr), 0);
}

TEST_F(RecordsTest, FieldNamesStylesAndTypesComeFromTheEntries) {
  const HostHandle formatHandle = AddFormat(kHandledFields);
  TFormatHandler format(formatHandle);
  // Room for a count byte and a 21-character name.
  unsigned char name[22];
  format.GetFieldName(2, name);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Visible");
  // Filling with 0x55 before asking for field 5, which does not exist, shows that GetFieldName
  // writes a zero count instead of leaving the buffer alone.
  std::memset(name, 0x55, sizeof name);
  format.GetFieldName(5, name);
  EXPECT_EQ(name[0], 0);

  uint8_t style = 0, accuracy = 0;
  ASSERT_TRUE(format.GetFieldStyle(3, style, accuracy));
  EXPECT_EQ(style, 5);
  EXPECT_EQ(accuracy, 6);
  // Index 0 is out of range: the call answers false and leaves style and accuracy as they were.
  EXPECT_FALSE(format.GetFieldStyle(0, style, accuracy));
  EXPECT_EQ(style, 5);

  // SetFieldStyle writes into the format block itself. The decoder therefore sees field 4
  // (zero-based entry 3) with style 11 and accuracy 12, while field 3 keeps style 5.
  ASSERT_TRUE(format.SetFieldStyle(4, 11, 12));
  EXPECT_FALSE(format.SetFieldStyle(5, 1, 1));
  const auto decoded = standin::DecodeFormatBlock(FormatKind(), Bytes(formatHandle));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->fields[3].style, 11);
  EXPECT_EQ(decoded->fields[3].accuracy, 12);
  EXPECT_EQ(decoded->fields[2].style, 5);

  // Indices outside 1 to 4 give type 0.
  EXPECT_EQ(format.GetFieldType(1), 4);
  EXPECT_EQ(format.GetFieldType(0), 0);
  EXPECT_EQ(format.GetFieldType(5), 0);
}

TEST_F(RecordsTest, TheFormatNameIsPlanoras) {
  const HostHandle formatHandle = AddFormat(kHandledFields);
  // GetFormatName reports what the fixture's GetObjectName service answers for the format handle.
  drawing_.names[formatHandle] = "FormwrightControl";
  unsigned char name[256] = {};
  TFormatHandler(formatHandle).GetFormatName(name);
  EXPECT_EQ(FromCounted(name), "FormwrightControl");
}

class ParametricFlagTest : public RecordsKindTest {};

TEST_P(ParametricFlagTest, IsReadWhereTheKindHasOne) {
  // Versions 6 and 7 give kinds with no parametric byte, so there the flag reads false even for a
  // block built as parametric. From version 8 on it follows the block.
  const bool kindHasFlag = GetParam() >= 8;
  EXPECT_EQ(TFormatHandler(AddFormat(kHandledFields, true)).IsParametricFormat(), kindHasFlag);
  EXPECT_FALSE(TFormatHandler(AddFormat(kHandledFields, false)).IsParametricFormat());
}

TEST_P(ParametricFlagTest, AFormatOfAnotherKindIsNotValid) {
  // Kind 6 marks its blocks in a 16-bit word, the later kinds in byte 13 alone.
  const int32_t otherKind = FormatKind() == 6 ? 13 : 6;
  // A block built for the other kind fails the running kind's marker check. The layout is then not
  // valid and reports no fields.
  const TFormatHandler format(AddFormatBytes(standin::BuildFormatBlock(otherKind, kHandledFields, true)));
  EXPECT_FALSE(format.GetLayout().valid);
  EXPECT_EQ(format.GetNumFields(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutKind, ParametricFlagTest, kMajorVersionsOfEveryKind, MajorVersionName);

TEST_F(RecordsTest, DefaultValuesComeFromTheFormatsFirstRecord) {
  const HostHandle format = AddFormat(kHandledFields);
  const TFormatHandler handler(format);
  TFieldValue label(4, 0, 0);
  // defaultRecordOf has no entry yet, so FindAuxObject answers null and the handler answers false.
  EXPECT_FALSE(handler.GetDefaultFieldValue(1, label));  // no default record yet

  // Values in field order: label, visible flag, real and integer.
  drawing_.defaultRecordOf[format] = AddRecord(format, kHandledFields, {std::string("default"), true, 1.25, 3});
  ASSERT_TRUE(handler.GetDefaultFieldValue(1, label));
  EXPECT_EQ(ValueOf(label), FieldData{std::string("default")});
  // The holder takes field 1's style from the format, not the 0 it was built with.
  EXPECT_EQ(label.GetStyle(), 1);
  EXPECT_FALSE(handler.GetDefaultFieldValue(5, label));

  // The answer says that a default record was there, not that the read succeeded.
  TFieldValue wrongType(3, 0, 0);
  // Field 2 is boolean. A real holder reads nothing and keeps 0.0.
  EXPECT_TRUE(handler.GetDefaultFieldValue(2, wrongType));
  EXPECT_EQ(ValueOf(wrongType), FieldData{0.0});
}

class ScratchFormatTest : public RecordsTest {
 protected:
  // Writes true into field 2, the boolean, through the framework. Making the format its own parent
  // is enough for GetParent to answer non-null.
  void WriteOneField(bool parametric, bool withParent) {
    const HostHandle format = AddFormat(kHandledFields, parametric);
    if (withParent) drawing_.parentOf[format] = format;
    TRecordHandler record(AddRecord(format, kHandledFields, {std::string("x"), false, 0.0, 0}));
    host_.Recorder().Clear();
    ASSERT_TRUE(WriteThroughFramework(record, 2, 2, true));
  }

  // Keeps only services 128, 7, 87 and 81, in call order, so other services called during the
  // write do not affect the comparison.
  std::vector<int32_t> DrawingCalls() {
    std::vector<int32_t> numbers;
    for (const standin::RecordedCall& call : host_.Recorder().Calls())
      if (call.number == Svc::NewAuxData::kNumber || call.number == Svc::SetObjectSelected::kNumber ||
          call.number == Svc::Selector87::kNumber || call.number == Svc::DeleteObject::kNumber)
        numbers.push_back(call.number);
    return numbers;
  }
};

TEST_F(ScratchFormatTest, ANonParametricFormatWithAParentGetsAScratchFormatMadeAndDeleted) {
  // Bytes the framework never writes stay 0xFF in the snapshots.
  drawing_.newBlockFill = 0xFF;
  WriteOneField(false, true);
  // The scratch block is made by 128, passed to 7 and 87, then deleted by 81.
  EXPECT_THAT(DrawingCalls(), ::testing::ElementsAre(128, 7, 87, 81));

  const auto calls = host_.Recorder().Calls();
  const void* block = nullptr;
  for (const standin::RecordedCall& call : calls) {
    const auto& args = call.arguments;
    if (call.number == Svc::NewAuxData::kNumber) {
      // NewAuxData is asked with a null owner, tag 0 and the size of the header alone, with no
      // field entries.
      EXPECT_EQ(std::get<const void*>(args[0]), nullptr);
      EXPECT_EQ(std::get<int64_t>(args[1]), 0);
      EXPECT_EQ(std::get<int64_t>(args[2]), 52);  // the header of a kind-13 format
    } else if (call.number == Svc::SetObjectSelected::kNumber || call.number == Svc::Selector87::kNumber) {
      // The first call of 7 or 87 fixes the block being followed. Every later call, and the
      // delete, must name the same block.
      block = block == nullptr ? std::get<const void*>(args[0]) : block;
      EXPECT_EQ(std::get<const void*>(args[0]), block);
      EXPECT_EQ(std::get<int64_t>(args[1]), 1);
    } else if (call.number == Svc::DeleteObject::kNumber) {
      EXPECT_EQ(std::get<const void*>(args[0]), block);
      EXPECT_EQ(std::get<int64_t>(args[1]), 0);
    }
  }

  // Marked as a format before it is selected; no fields and cleared header words when deleted.
  ASSERT_EQ(drawing_.snapshots.size(), 3u);
  // The first snapshot, taken at service 7, already has 47 in byte 13, the byte the builder sets
  // for kind-13 formats.
  EXPECT_EQ(drawing_.snapshots[0].second[13], 47);
  const std::vector<uint8_t>& deleted = drawing_.snapshots[2].second;
  ASSERT_EQ(deleted.size(), 52u);
  // In kind 13, byte 40 holds the field count, and the test expects bytes 40 to 47 to be cleared.
  for (std::size_t at = 40; at < 48; ++at) EXPECT_EQ(deleted[at], 0) << "byte " << at;
  EXPECT_EQ(deleted[48], 0xFF);  // the parametric flag is not the framework's to set
  // Byte 12 also stays 0xFF, because kind 13 marks its blocks in byte 13 alone.
  EXPECT_EQ(deleted[12], 0xFF);
}

TEST_F(ScratchFormatTest, IsNotMadeForParametricFormatsOrFormatsWithoutParent) {
  // A parametric format, or one with no entry in parentOf, leads to none of the four services
  // being called.
  WriteOneField(true, true);
  EXPECT_THAT(DrawingCalls(), ::testing::IsEmpty());
  WriteOneField(false, false);
  EXPECT_THAT(DrawingCalls(), ::testing::IsEmpty());
}

TEST_F(RecordsTest, ANewFormatBlockTooSmallForItsHeaderIsLeftAsPlanoraGaveIt) {
  drawing_.newBlockFill = 0xAB;
  // One byte short of NewFormatHeaderSize: a block comes back, but nothing is written into it and
  // nothing is selected. The test disposes of it itself.
  const HostHandle block = NewFormatBlock(NewFormatHeaderSize() - 1);
  ASSERT_NE(block, nullptr);
  EXPECT_THAT(Bytes(block), ::testing::Each(0xAB));
  EXPECT_EQ(CallCount(Svc::SetObjectSelected::kNumber), 0);
  host_.Handles().Dispose(static_cast<Planora::HostMemoryHandle>(block));
}

}  // namespace
