#pragma once
// The base of every settings object that Planora keeps for us as a tagged auxiliary
// data block on a drawing object. The block begins with a header that belongs to
// Planora; the object's data stream follows it.

#include <cstdint>
#include <functional>
#include <vector>

#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Tools/PNDataSerializer.h"

namespace Formwright {

// The bytes at the start of a data block that Planora fills in itself; we neither read nor write them.
inline constexpr uint32_t kDataBlockHeaderSize = 44;

// What an object's data block held when it was looked at.
enum class EStoredBlock {
  kNone,        // the object carries no block with the tag
  kUnreadable,  // a block is there, but it is too short or its stream reads in neither byte order
  kReadable,    // the stream parsed
};

// How a load from a data block went.
enum class EBlockLoad {
  kNoBlock,     // nothing to load: the object carries no block with the tag
  kUnreadable,  // the block is there but unreadable; nothing was loaded
  kIncomplete,  // the stream parsed, but Load found it lacking (what it read stays read)
  kLoaded,
};

class CSerializableData {
 public:
  CSerializableData() = default;
  CSerializableData(const CSerializableData&) = default;
  CSerializableData& operator=(const CSerializableData&) = default;
  virtual ~CSerializableData();

  // Writes the object into the serializer's tree.
  virtual void Save(PNFC::Tools::PNDataSerializer& serializer) const = 0;
  // Reads the object back from a parsed tree; false when the tree lacks what makes it whole.
  virtual bool Load(const PNFC::Tools::PNDataSerializer& serializer) = 0;

  // Replaces the object's blocks with the tag by one new block holding the stream
  // after the header. The new block is made before the old ones go, so a save that
  // Planora cannot give a block to leaves the stored data as it was (and answers false).
  // A save that would change no byte (the object's last auxiliary item is the block,
  // holding this stream already) writes nothing and answers true.
  bool SaveToObject(HostObjectHandle object, uint32_t tag) const;
  // As SaveToObject, but a stored block that cannot be read is replaced only when
  // mayReplaceUnreadable answers true; it is asked only then.
  bool SaveUnlessUnreadable(HostObjectHandle object, uint32_t tag,
                            const std::function<bool()>& mayReplaceUnreadable) const;
  // Loads from the first block with the tag. True only when the stream parsed and Load
  // accepted it; LoadBlockFromObject tells the other cases apart.
  bool LoadFromObject(HostObjectHandle object, uint32_t tag);
  EBlockLoad LoadBlockFromObject(HostObjectHandle object, uint32_t tag);

  // Looks at the first block with the tag without loading it. The serializer's byte
  // order is left as it was, so the look does not change how a later save writes.
  static EStoredBlock InspectObject(HostObjectHandle object, uint32_t tag);

  // The stream alone, in a caller's buffer.
  uint32_t GetSerializedSize() const;
  // Writes the stream into a buffer of GetSerializedSize() bytes; answers the bytes written.
  uint32_t WriteTo(void* buffer) const;
  // Parses a stream and loads from it; false when it does not parse or Load refuses it.
  bool ReadFrom(const void* buffer, uint32_t size);

 private:
  std::vector<uint8_t> SerializedStream() const;
  // Whether the first block with the tag is the object's last auxiliary item and holds
  // exactly the stream after its header; compared byte for byte, nothing parsed.
  static bool HoldsStreamAsLastBlock(HostObjectHandle object, uint32_t tag, const std::vector<uint8_t>& stream);
  static bool WriteNewBlock(HostObjectHandle object, uint32_t tag, const std::vector<uint8_t>& stream);
};

}  // namespace Formwright
