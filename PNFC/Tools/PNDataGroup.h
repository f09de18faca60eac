#pragma once
// A numbered group of a data tree: value slots, which may be empty, and subgroups in
// the order they were added. The group owns both.

#include <cstdint>
#include <memory>
#include <vector>

#include "PNFC/Strings/TXString.h"
#include "PNFC/Tools/PNDataValue.h"

namespace PNFC::Tools {

class PNDataGroup {
 public:
  // A null name gives "Gr" and the id in upper-case hexadecimal.
  PNDataGroup(uint16_t id, const char* name);
  ~PNDataGroup();

  PNDataGroup(const PNDataGroup&) = delete;
  PNDataGroup& operator=(const PNDataGroup&) = delete;

  uint16_t GetId() const { return id_; }
  TXString GetName() const { return name_; }

  // Appends a new subgroup and answers it; the group keeps it.
  PNDataGroup* AddGroup(uint16_t id, const char* name);
  // The first subgroup with that id, or null.
  PNDataGroup* FindGroup(uint16_t id) const;
  // Every subgroup with that id, in order; out is emptied first.
  void GetGroups(uint16_t id, std::vector<PNDataGroup*>& out) const;
  uint32_t GetGroupCount() const { return static_cast<uint32_t>(groups_.size()); }
  // The subgroup at that position, or null beyond the end.
  PNDataGroup* GetGroupAt(uint32_t position) const;

  // Stores a copy of value in slot index, growing the slots with empty ones as far as
  // needed; a value already there is released. A null name gives "Value" and the
  // number of slots before the call.
  void SetValue(const PNDataValue& value, uint32_t index, const char* name);
  // A copy of the first value whose name equals name ignoring case (names given
  // only), else of the value in slot index; the missing value when that slot is
  // empty or beyond the end.
  PNDataValue GetValue(uint32_t index, const char* name) const;
  uint32_t GetValueCount() const { return static_cast<uint32_t>(values_.size()); }
  // The stored value itself (name included), or null for an empty slot or beyond the end.
  const PNDataValue* GetValueSlot(uint32_t index) const;

  // Deletes every value and every subgroup.
  void Clear();

 private:
  uint16_t id_;
  TXString name_;
  std::vector<std::unique_ptr<PNDataValue>> values_;
  std::vector<std::unique_ptr<PNDataGroup>> groups_;
};

}  // namespace PNFC::Tools
