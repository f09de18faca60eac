// Storing a settings object in a tagged data block of a drawing object and reading it back.

#include "Formwright/LayoutData/CSerializableData.h"

#include <cstring>
#include <vector>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Tools/ByteOrder.h"

namespace Formwright {

using PNFC::Tools::PNDataSerializer;

namespace {

// A data block is a memory handle; its bytes are reached through the master pointer.
Planora::HostMemoryHandle AsMemory(Planora::HostHandle block) { return static_cast<Planora::HostMemoryHandle>(block); }

int32_t BlockSize(Planora::HostHandle block) {
  int32_t size = 0;
  HostGetHandleSize(gHostCallback, AsMemory(block), &size);
  return size;
}

// Parses the stream of the first block with the tag into the serializer. The block's
// size is Planora's word, and only the bytes inside it are handed to the reader, which
// checks every number of the stream against them.
EStoredBlock ParseFirstBlock(HostObjectHandle object, uint32_t tag, PNDataSerializer& serializer) {
  if (object == nullptr) return EStoredBlock::kNone;
  const Planora::HostHandle block = HostFindAuxData(gHostCallback, object, tag);
  if (block == nullptr) return EStoredBlock::kNone;

  const int32_t size = BlockSize(block);
  const Planora::HostMemoryHandle memory = AsMemory(block);
  if (size <= static_cast<int32_t>(kDataBlockHeaderSize) || *memory == nullptr) return EStoredBlock::kUnreadable;

  HostLockHandle(gHostCallback, memory);
  const auto* bytes = static_cast<const uint8_t*>(*memory);
  const bool parsed =
      serializer.ReadData(bytes + kDataBlockHeaderSize, static_cast<uint32_t>(size) - kDataBlockHeaderSize);
  HostUnlockHandle(gHostCallback, memory);
  return parsed ? EStoredBlock::kReadable : EStoredBlock::kUnreadable;
}

// Deletes every block with the tag that Planora finds before the one just made. Planora
// adds a new block behind the object's others, so the old ones are found first. Should
// a deletion not take, the walk stops rather than find the same block forever.
void DeleteOlderBlocks(HostObjectHandle object, uint32_t tag, Planora::HostHandle keep) {
  Planora::HostHandle previous = nullptr;
  for (;;) {
    const Planora::HostHandle found = HostFindAuxData(gHostCallback, object, tag);
    if (found == nullptr || found == keep || found == previous) return;
    HostDeleteAuxData(gHostCallback, found, object);
    previous = found;
  }
}

}  // namespace

CSerializableData::~CSerializableData() = default;

bool CSerializableData::SaveToObject(HostObjectHandle object, uint32_t tag) const {
  if (object == nullptr) return false;  // a null owner would make a block that belongs to nothing
  const std::vector<uint8_t> stream = SerializedStream();
  return HoldsStreamAsLastBlock(object, tag, stream) || WriteNewBlock(object, tag, stream);
}

bool CSerializableData::SaveUnlessUnreadable(HostObjectHandle object, uint32_t tag,
                                             const std::function<bool()>& mayReplaceUnreadable) const {
  if (object == nullptr) return false;  // a null owner would make a block that belongs to nothing

  const std::vector<uint8_t> stream = SerializedStream();
  // What is stored already: a block this object wrote parses, so it needs no look.
  if (HoldsStreamAsLastBlock(object, tag, stream)) return true;
  if (InspectObject(object, tag) == EStoredBlock::kUnreadable && !mayReplaceUnreadable()) return false;
  return WriteNewBlock(object, tag, stream);
}

std::vector<uint8_t> CSerializableData::SerializedStream() const {
  PNDataSerializer serializer;
  Save(serializer);
  std::vector<uint8_t> stream(serializer.GetDataSize());
  serializer.WriteData(stream.data());
  return stream;
}

bool CSerializableData::HoldsStreamAsLastBlock(HostObjectHandle object, uint32_t tag,
                                               const std::vector<uint8_t>& stream) {
  // A block of a header alone reads as unreadable, never as an empty stream's.
  if (object == nullptr || stream.empty()) return false;
  const Planora::HostHandle block = HostFindAuxData(gHostCallback, object, tag);
  // A save puts its block behind the object's others and deletes the older ones with
  // the tag: only a block that is last already would come out in the same place.
  if (block == nullptr || HostNextObject(gHostCallback, block) != nullptr) return false;
  const Planora::HostMemoryHandle memory = AsMemory(block);
  if (*memory == nullptr ||
      static_cast<int64_t>(BlockSize(block)) != static_cast<int64_t>(stream.size()) + kDataBlockHeaderSize)
    return false;
  HostLockHandle(gHostCallback, memory);
  const auto* bytes = static_cast<const uint8_t*>(*memory);
  const bool same = std::memcmp(bytes + kDataBlockHeaderSize, stream.data(), stream.size()) == 0;
  HostUnlockHandle(gHostCallback, memory);
  return same;
}

bool CSerializableData::WriteNewBlock(HostObjectHandle object, uint32_t tag, const std::vector<uint8_t>& stream) {
  if (stream.size() > static_cast<uint32_t>(INT32_MAX) - kDataBlockHeaderSize) return false;
  const int32_t blockSize = static_cast<int32_t>(stream.size() + kDataBlockHeaderSize);

  const Planora::HostHandle block = HostNewAuxData(gHostCallback, object, tag, blockSize);
  if (block == nullptr) return false;
  const Planora::HostMemoryHandle memory = AsMemory(block);
  if (*memory == nullptr || BlockSize(block) < blockSize) {
    // A block we cannot fill must not end up as the one a load finds.
    HostDeleteAuxData(gHostCallback, block, object);
    return false;
  }

  HostLockHandle(gHostCallback, memory);
  if (!stream.empty()) std::memcpy(static_cast<uint8_t*>(*memory) + kDataBlockHeaderSize, stream.data(), stream.size());
  HostUnlockHandle(gHostCallback, memory);

  DeleteOlderBlocks(object, tag, block);
  return true;
}

bool CSerializableData::LoadFromObject(HostObjectHandle object, uint32_t tag) {
  return LoadBlockFromObject(object, tag) == EBlockLoad::kLoaded;
}

EBlockLoad CSerializableData::LoadBlockFromObject(HostObjectHandle object, uint32_t tag) {
  PNDataSerializer serializer;
  switch (ParseFirstBlock(object, tag, serializer)) {
    case EStoredBlock::kNone:
      return EBlockLoad::kNoBlock;
    case EStoredBlock::kUnreadable:
      return EBlockLoad::kUnreadable;
    case EStoredBlock::kReadable:
      break;
  }
  return Load(serializer) ? EBlockLoad::kLoaded : EBlockLoad::kIncomplete;
}

EStoredBlock CSerializableData::InspectObject(HostObjectHandle object, uint32_t tag) {
  const PNFC::Tools::ByteOrderMode mode = PNFC::Tools::GetByteOrderMode();
  PNDataSerializer serializer;
  const EStoredBlock state = ParseFirstBlock(object, tag, serializer);
  PNFC::Tools::SetByteOrderMode(mode);
  return state;
}

uint32_t CSerializableData::GetSerializedSize() const {
  PNDataSerializer serializer;
  Save(serializer);
  return serializer.GetDataSize();
}

uint32_t CSerializableData::WriteTo(void* buffer) const {
  PNDataSerializer serializer;
  Save(serializer);
  return serializer.WriteData(buffer);
}

bool CSerializableData::ReadFrom(const void* buffer, uint32_t size) {
  PNDataSerializer serializer;
  return serializer.ReadData(buffer, size) && Load(serializer);
}

}  // namespace Formwright
