// The serializer: the size and the writing of a stream, and reading one back.

#include "PNFC/Tools/PNDataSerializer.h"

#include "PNFC/Tools/ByteOrder.h"
#include "PNFC/Tools/DataStreamReader.h"
#include "PNFC/Tools/LittleEndian.h"

namespace PNFC::Tools {

namespace {

// An empty value (raw bytes of count 0) is left out like an empty slot: its size
// would be written as 0, which reads as the end of the value list and would throw
// the rest of the record out of step.
bool IsWritten(const PNDataValue* value) { return value != nullptr && value->GetSize() > 0; }

uint32_t RecordSize(const PNDataGroup& group) {
  uint32_t size = 6;
  for (uint32_t i = 0; i < group.GetValueCount(); ++i) {
    const PNDataValue* value = group.GetValueSlot(i);
    if (IsWritten(value)) size += 4 + value->GetSize();
  }
  size += 4;
  for (uint32_t i = 0; i < group.GetGroupCount(); ++i) size += RecordSize(*group.GetGroupAt(i));
  return size;
}

// Values, terminator and subgroups first, the header last: the numbers pass through
// the byte-order rule in this order, and the first that can decide an undecided mode
// must be the same one whoever writes the tree.
uint32_t WriteRecord(const PNDataGroup& group, uint8_t* out) {
  uint32_t position = 6;
  for (uint32_t i = 0; i < group.GetValueCount(); ++i) {
    const PNDataValue* value = group.GetValueSlot(i);
    if (!IsWritten(value)) continue;
    StoreLittleEndian32(out + position, ApplyByteOrder32(value->GetSize()));
    position += 4;
    const uint8_t* data = value->GetData();
    for (uint32_t b = 0; b < value->GetSize(); ++b) out[position + b] = data[b];
    position += value->GetSize();
  }
  StoreLittleEndian32(out + position, 0);
  position += 4;
  for (uint32_t i = 0; i < group.GetGroupCount(); ++i) position += WriteRecord(*group.GetGroupAt(i), out + position);
  StoreLittleEndian16(out, ApplyByteOrder16(group.GetId()));
  StoreLittleEndian32(out + 2, ApplyByteOrder32(position));
  return position;
}

}  // namespace

PNDataSerializer::PNDataSerializer(const char* name)
    : mainGroup_(new PNDataGroup(0, name != nullptr ? name : "MainGroup")) {}

PNDataSerializer::~PNDataSerializer() { delete mainGroup_; }

PNDataGroup* PNDataSerializer::AddGroup(uint16_t id, const char* name) { return mainGroup_->AddGroup(id, name); }

PNDataGroup* PNDataSerializer::GetGroup(uint16_t id, const char* /*name*/) const { return mainGroup_->FindGroup(id); }

uint32_t PNDataSerializer::GetDataSize() const { return RecordSize(*mainGroup_); }

uint32_t PNDataSerializer::WriteData(void* buffer) const {
  if (buffer == nullptr) return 0;
  return WriteRecord(*mainGroup_, static_cast<uint8_t*>(buffer));
}

bool PNDataSerializer::ReadData(const void* buffer, uint32_t size) {
  SetByteOrderMode(kByteOrderUndecided);
  mainGroup_->Clear();
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  if (ReadGroupRecord(bytes, size, *mainGroup_)) return true;

  // The rule guesses the order from the first number whose two readings differ,
  // taking the smaller. A well-formed stream can still mislead it: a main total of
  // exactly 65536 bytes reads smaller swapped. Before a stream counts as unreadable
  // (and the settings it holds are given up), it is read once more in the other
  // order. A read that never decided the order saw only numbers that read the same
  // both ways, so the other order would fail the same way.
  const ByteOrderMode picked = GetByteOrderMode();
  if (picked != kByteOrderUndecided) {
    mainGroup_->Clear();
    SetByteOrderMode(picked == kByteOrderNative ? kByteOrderSwapped : kByteOrderNative);
    if (ReadGroupRecord(bytes, size, *mainGroup_)) return true;
    SetByteOrderMode(picked);
  }
  mainGroup_->Clear();
  return false;
}

}  // namespace PNFC::Tools
