// Groups of a data tree: their values by slot or name and their subgroups by id.

#include "PNFC/Tools/PNDataGroup.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace PNFC::Tools {

namespace {

// The prefix and the number in the base, digits in upper case: what "%d" and "%X" give,
// without a formatted print, since a stream read names every group and value it holds.
TXString NumberedName(const char* prefix, std::size_t prefixLength, int64_t number, int base) {
  char text[32];
  std::copy(prefix, prefix + prefixLength, text);
  const std::to_chars_result end = std::to_chars(text + prefixLength, text + sizeof text, number, base);
  for (char* c = text + prefixLength; c != end.ptr; ++c)
    if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
  return TXString(text, static_cast<int32_t>(end.ptr - text));
}

}  // namespace

PNDataGroup::PNDataGroup(uint16_t id, const char* name) : id_(id) {
  if (name != nullptr)
    name_ = name;
  else
    name_ = NumberedName("Gr", 2, id, 16);
}

PNDataGroup::~PNDataGroup() { Clear(); }

PNDataGroup* PNDataGroup::AddGroup(uint16_t id, const char* name) {
  groups_.push_back(std::make_unique<PNDataGroup>(id, name));
  return groups_.back().get();
}

PNDataGroup* PNDataGroup::FindGroup(uint16_t id) const {
  for (const auto& group : groups_)
    if (group->id_ == id) return group.get();
  return nullptr;
}

void PNDataGroup::GetGroups(uint16_t id, std::vector<PNDataGroup*>& out) const {
  out.clear();
  for (const auto& group : groups_)
    if (group->id_ == id) out.push_back(group.get());
}

PNDataGroup* PNDataGroup::GetGroupAt(uint32_t position) const {
  return position < groups_.size() ? groups_[position].get() : nullptr;
}

void PNDataGroup::SetValue(const PNDataValue& value, uint32_t index, const char* name) {
  auto stored = std::make_unique<PNDataValue>(value);
  // What a group holds is stored by definition, whatever the original stood for.
  stored->missing_ = false;
  if (name != nullptr)
    stored->name_ = name;
  else
    stored->name_ = NumberedName("Value", 5, static_cast<int32_t>(values_.size()), 10);
  if (index >= values_.size()) values_.resize(static_cast<size_t>(index) + 1);
  values_[index] = std::move(stored);
}

PNDataValue PNDataGroup::GetValue(uint32_t index, const char* name) const {
  if (name != nullptr) {
    // Names equal but for letter case are as long: a name of another length is not compared.
    const std::size_t length = std::strlen(name);
    for (const auto& value : values_)
      if (value != nullptr && value->name_.GetLength() > 0 &&
          static_cast<std::size_t>(value->name_.GetLength()) == length && value->name_.CompareNoCase(name) == 0)
        return PNDataValue(*value);
  }
  if (const PNDataValue* value = GetValueSlot(index)) return PNDataValue(*value);
  return PNDataValue::Missing();
}

const PNDataValue* PNDataGroup::GetValueSlot(uint32_t index) const {
  return index < values_.size() ? values_[index].get() : nullptr;
}

void PNDataGroup::Clear() {
  values_.clear();
  groups_.clear();
}

}  // namespace PNFC::Tools
