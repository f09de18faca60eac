#include "PNFC/Records/tests/RecordsFixture.h"

#include <algorithm>
#include <cstring>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Records/HostVersion.h"
#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"
#include "planora/standin/tests/FrameworkFixture.h"

namespace {

namespace Svc = Planora::Services;

// The services take no context argument, so they reach the running test's table through this
// pointer. It is set in SetUp and cleared in TearDown.
RecordsDrawing* gDrawing = nullptr;

template <class Key>
HostHandle Lookup(const std::map<Key, HostHandle>& table, HostHandle key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : found->second;
}

// Copies the bytes at the moment of the call, so later writes or a dispose do not change what the
// test sees.
void Snapshot(int32_t service, HostHandle block) {
  const std::span<const uint8_t> bytes = standin::BlockBytes(standin::Host::Current().Handles(), block);
  gDrawing->snapshots.emplace_back(service, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

HostHandle PN_CDECL ServeRecordFormat(HostHandle record) { return Lookup(gDrawing->formatOfRecord, record); }

HostHandle PN_CDECL ServeFindAuxObject(HostHandle object, int32_t type) {
  // Only the record object type finds a default record; any other type answers null.
  return type == standin::kRecordObjectType ? Lookup(gDrawing->defaultRecordOf, object) : nullptr;
}

void PN_CDECL ServeObjectName(HostHandle object, unsigned char* countedOut) {
  const auto found = gDrawing->names.find(object);
  const std::string name = found == gDrawing->names.end() ? std::string() : found->second;
  // A handle with no entry in names gives count 0.
  countedOut[0] = static_cast<unsigned char>(name.size());
  std::memcpy(countedOut + 1, name.data(), name.size());
}

HostHandle PN_CDECL ServeParent(HostHandle object) { return Lookup(gDrawing->parentOf, object); }

HostHandle PN_CDECL ServeNewAuxData(HostHandle /*owner*/, uint32_t /*tag*/, int32_t size) {
  // A negative size answers null instead of being turned into a huge unsigned size.
  if (size < 0) return nullptr;
  standin::HandleTable& handles = standin::Host::Current().Handles();
  Planora::HostMemoryHandle block = handles.New(static_cast<uint32_t>(size));
  // Filling with newBlockFill instead of zeros lets tests see which bytes the framework writes.
  std::memset(*block, gDrawing->newBlockFill, static_cast<std::size_t>(size));
  return block;
}

void PN_CDECL ServeSelect(HostHandle object, int32_t /*selected*/) {
  Snapshot(Svc::SetObjectSelected::kNumber, object);
}
void PN_CDECL ServeSelector87(HostHandle object, int32_t /*flag*/) { Snapshot(Svc::Selector87::kNumber, object); }

void PN_CDECL ServeDelete(HostHandle object, int32_t /*flag*/) {
  Snapshot(Svc::DeleteObject::kNumber, object);
  // The snapshot comes first, because the bytes are gone once the block is disposed.
  standin::Host::Current().Handles().Dispose(static_cast<Planora::HostMemoryHandle>(object));
}

}  // namespace

void RecordsTest::SetUp() {
  // These tests look at the services the code called.
  host_.Recorder().Start();
  // Set before the services are installed, so no service runs without a table.
  gDrawing = &drawing_;
  // The callback must be set, and the interface entry fetched, before QueryHostInterface can hand
  // out the services interface that gHostServices holds.
  SetHostCallback(host_.Callback());
  HostFetchInterfaceEntry(gHostCallback);
  void* services = nullptr;
  ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostServices, &services), 0);
  gHostServices = static_cast<Planora::IHostServices*>(services);
  standin::InstallService<Svc::GetRecordFormat, &ServeRecordFormat>(host_);
  standin::InstallService<Svc::FindAuxObject, &ServeFindAuxObject>(host_);
  standin::InstallService<Svc::GetObjectName, &ServeObjectName>(host_);
  standin::InstallService<Svc::GetParent, &ServeParent>(host_);
  standin::InstallService<Svc::NewAuxData, &ServeNewAuxData>(host_);
  standin::InstallService<Svc::SetObjectSelected, &ServeSelect>(host_);
  standin::InstallService<Svc::Selector87, &ServeSelector87>(host_);
  standin::InstallService<Svc::DeleteObject, &ServeDelete>(host_);
  // Every test starts at version 13. RecordsKindTest switches to its parameter after this.
  UseMajorVersion(13);
}

void RecordsTest::TearDown() {
  // Every handle the record code locked is unlocked again, every reference given back.
  EndFrameworkTest(host_);
  // Cleared after EndFrameworkTest, so no service reaches a table from a finished test.
  gDrawing = nullptr;
}

void RecordsTest::UseMajorVersion(int32_t major) {
  major_ = major;
  host_.Settings().SetMajorVersion(static_cast<uint8_t>(major));
  // Without the reset, GetHostMajorVersion would keep the version it read earlier.
  ResetHostMajorVersionForTesting();
}

HostHandle RecordsTest::AddFormat(const std::vector<FieldEntry>& fields, bool parametric) {
  return AddFormatBytes(standin::BuildFormatBlock(FormatKind(), fields, parametric));
}

HostHandle RecordsTest::AddFormatBytes(const std::vector<uint8_t>& bytes) {
  return standin::MakeBlockHandle(host_.Handles(), bytes);
}

HostHandle RecordsTest::AddRecord(HostHandle format, const std::vector<FieldEntry>& fields,
                                  const std::vector<FieldData>& values) {
  // Built for RecordKind, which for version 7 differs from FormatKind.
  return AddRecordBytes(format, standin::BuildRecordBlock(RecordKind(), fields, values));
}

HostHandle RecordsTest::AddRecordBytes(HostHandle format, const std::vector<uint8_t>& bytes) {
  HostHandle record = standin::MakeBlockHandle(host_.Handles(), bytes);
  // Registering the record lets ServeRecordFormat find its format.
  drawing_.formatOfRecord[record] = format;
  return record;
}

std::vector<uint8_t> RecordsTest::Bytes(HostHandle handle) {
  const std::span<const uint8_t> bytes = standin::BlockBytes(host_.Handles(), handle);
  return {bytes.begin(), bytes.end()};
}

FieldData RecordsTest::Decode(HostHandle record, const std::vector<FieldEntry>& fields, int index) {
  return standin::DecodeFieldValue(RecordKind(), fields, standin::BlockBytes(host_.Handles(), record), index);
}

standin::TextSlot RecordsTest::Slot(HostHandle record, const std::vector<FieldEntry>& fields, int index) {
  const auto slot = standin::DecodeTextSlot(RecordKind(), fields, standin::BlockBytes(host_.Handles(), record), index);
  // A slot that cannot be decoded comes back as {-1, -1}.
  return slot.value_or(standin::TextSlot{-1, -1});
}

int32_t RecordsTest::CallCount(int32_t service) {
  return static_cast<int32_t>(host_.Recorder().CallsOf(service).size());
}

void AssignValue(TFieldValue& holder, const FieldData& value) {
  // For monostate, no setter is called and assigned stays true.
  bool assigned = true;
  if (const auto* integer = std::get_if<int32_t>(&value)) {
    assigned = holder.SetLong(*integer);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    assigned = holder.SetBool(*flag);
  } else if (const auto* real = std::get_if<double>(&value)) {
    assigned = holder.SetReal(*real);
  } else if (const auto* pair = std::get_if<LongPair>(&value)) {
    assigned = holder.SetLongPair(pair->first, pair->second);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    assigned = holder.SetText(text->data(), static_cast<int32_t>(text->size()));
  }
  ASSERT_TRUE(assigned) << "a value that does not suit type " << holder.GetType();
}

FieldData ValueOf(TFieldValue& holder) {
  int32_t integer = 0, second = 0;
  bool flag = false;
  double real = 0.0;
  const char* text = nullptr;
  // The first getter that answers true decides the result, tried in order integer, bool, real,
  // pair and text. If none answers true, the result is monostate.
  if (holder.GetLong(integer)) return integer;
  if (holder.GetBool(flag)) return flag;
  if (holder.GetReal(real)) return real;
  if (holder.GetLongPair(integer, second)) return LongPair{integer, second};
  // integer is reused as the length of the text.
  if (holder.GetText(text, integer)) return std::string(text, static_cast<std::size_t>(integer));
  return {};
}

FieldData ReadThroughFramework(const TRecordHandler& record, int16_t index, int32_t type) {
  TFieldValue holder(type, 0, 0);
  // A failed read gives monostate, which differs from a read that gives zero.
  if (!record.GetFieldValue(index, holder)) return {};
  return ValueOf(holder);
}

bool WriteThroughFramework(TRecordHandler& record, int16_t index, int32_t type, const FieldData& value) {
  TFieldValue holder(type, 0, 0);
  AssignValue(holder, value);
  return record.SetFieldValue(index, holder);
}

std::vector<unsigned char> Counted(const std::string& text) {
  std::vector<unsigned char> counted(256, 0);
  // Texts past 255 are cut, because the count byte holds at most 255. The buffer is always 256
  // bytes.
  const std::size_t length = std::min<std::size_t>(text.size(), 255);
  counted[0] = static_cast<unsigned char>(length);
  std::memcpy(counted.data() + 1, text.data(), length);
  return counted;
}

std::string FromCounted(const unsigned char* counted) {
  // Reads the count byte, then that many characters after it.
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}
