#pragma once
// Turns a tree of numbered groups holding sized byte values into one self-describing
// byte stream and back. A group record is, without padding:
//   id (2) | total (4, the whole record) | { size (4), size bytes }* | 0 (4) | subgroup records
// Only ids and value bytes are stored; a reader names groups "Gr%X" and values
// "Value%d" by position, so it finds values by index.

#include <cstdint>

#include "PNFC/Tools/PNDataGroup.h"

namespace PNFC::Tools {

class PNDataSerializer {
 public:
  // The main group has id 0 and the given name, or "MainGroup".
  explicit PNDataSerializer(const char* name = nullptr);
  virtual ~PNDataSerializer();

  PNDataSerializer(const PNDataSerializer&) = delete;
  PNDataSerializer& operator=(const PNDataSerializer&) = delete;

  PNDataGroup* AddGroup(uint16_t id, const char* name);
  // The first group with that id; the name is not looked at.
  PNDataGroup* GetGroup(uint16_t id, const char* name) const;
  PNDataGroup* GetMainGroup() const { return mainGroup_; }

  // The number of bytes WriteData writes; the byte-order mode is left alone.
  uint32_t GetDataSize() const;
  // Writes the stream into buffer, which holds GetDataSize() bytes; answers the bytes written.
  uint32_t WriteData(void* buffer) const;
  // Replaces the tree by the one the stream holds. False, with an empty main group,
  // when the bytes are not a well-formed stream in either byte order.
  bool ReadData(const void* buffer, uint32_t size);

 private:
  PNDataGroup* mainGroup_;
};

}  // namespace PNFC::Tools
