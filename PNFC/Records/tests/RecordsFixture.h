#pragma once
// The framework's record code driven against the stand-in host: formats and records
// are built by the stand-in's own block builder, and the few drawing services the
// record code calls (127, 136, 108, 112, 128, 7, 87, 81) are small functions of this
// fixture over a table of its own. Every call is recorded.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Records/TFieldValue.h"
#include "PNFC/Records/TRecordHandler.h"
#include "planora/contract/Services.h"
#include "planora/standin/Host.h"
#include "planora/standin/RecordBlocks.h"

using Planora::HostHandle;
using standin::FieldData;
using standin::FieldEntry;
using standin::LongPair;

// What the fixture's drawing services know and remember.
struct RecordsDrawing {
  std::map<HostHandle, HostHandle> formatOfRecord;
  std::map<HostHandle, HostHandle> defaultRecordOf;
  std::map<HostHandle, std::string> names;
  std::map<HostHandle, HostHandle> parentOf;
  // The bytes of a block at each call of services 7, 87 and 81, by service number.
  std::vector<std::pair<int32_t, std::vector<uint8_t>>> snapshots;
  // New auxiliary blocks start filled with this byte, so that what the framework clears shows.
  uint8_t newBlockFill = 0;
};

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The version the host reports from now on, and the framework asks again.
  void UseMajorVersion(int32_t major);
  int32_t FormatKind() const { return standin::FormatKindOf(major_); }
  int32_t RecordKind() const { return standin::RecordKindOf(major_); }
  int32_t ValueArea() const { return standin::ValueAreaStart(RecordKind()); }

  HostHandle AddFormat(const std::vector<FieldEntry>& fields, bool parametric = true);
  HostHandle AddFormatBytes(const std::vector<uint8_t>& bytes);
  HostHandle AddRecord(HostHandle format, const std::vector<FieldEntry>& fields, const std::vector<FieldData>& values);
  HostHandle AddRecordBytes(HostHandle format, const std::vector<uint8_t>& bytes);

  std::vector<uint8_t> Bytes(HostHandle handle);
  FieldData Decode(HostHandle record, const std::vector<FieldEntry>& fields, int index);
  standin::TextSlot Slot(HostHandle record, const std::vector<FieldEntry>& fields, int index);
  int32_t CallCount(int32_t service);

  standin::Host host_;
  RecordsDrawing drawing_;
  int32_t major_ = 13;
};

// A holder of the type set to the value (which must suit the type).
void AssignValue(TFieldValue& holder, const FieldData& value);
// The holder's value as the stand-in's decoder would give it.
FieldData ValueOf(TFieldValue& holder);
// The holder read from field index, or monostate when the read fails.
FieldData ReadThroughFramework(const TRecordHandler& record, int16_t index, int32_t type);
bool WriteThroughFramework(TRecordHandler& record, int16_t index, int32_t type, const FieldData& value);

// A counted string from text (at most 255 characters) and back.
std::vector<unsigned char> Counted(const std::string& text);
std::string FromCounted(const unsigned char* counted);

// Parameterised over Planora's major versions that give the five layout kinds.
class RecordsKindTest : public RecordsTest, public ::testing::WithParamInterface<int32_t> {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    UseMajorVersion(GetParam());
  }
};

inline const auto kMajorVersionsOfEveryKind = ::testing::Values(6, 7, 8, 12, 13);
inline std::string MajorVersionName(const ::testing::TestParamInfo<int>& info) {
  return "Version" + std::to_string(info.param);
}
