#pragma once
// The controls the user picked in click mode, in click order. Their storage comes from
// Planora's memory service, as the picks live between the tool's messages; an append
// that cannot get memory is refused and changes nothing.

#include <cstddef>
#include <cstdint>
#include <span>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNRectangle2D.h"
#include "PNFC/Records/RecordTypes.h"

struct PickedControl {
  int32_t id = 0;
  // What lay under the pointer at the click; null when nothing did. Not always a control.
  HostObjectHandle object = nullptr;
  // The object was a control when it was picked: a pick that cannot be written is then told.
  bool control = false;
  // Filled only by a positional numbering; the clicks leave them as they start.
  PNFC::Math::PNPoint2D location;
  PNFC::Math::PNRectangle2D bounds;
};

class PickList {
 public:
  PickList() = default;
  ~PickList();
  PickList(const PickList&) = delete;
  PickList& operator=(const PickList&) = delete;

  // False, and the list unchanged, when Planora gives no memory for it.
  bool Append(const PickedControl& pick);
  void RemoveLast();
  void Clear();

  std::size_t Size() const { return count_; }
  bool Empty() const { return count_ == 0; }
  const PickedControl& operator[](std::size_t index) const { return items_[index]; }
  const PickedControl& Last() const { return items_[count_ - 1]; }
  std::span<const PickedControl> Items() const { return {items_, count_}; }
  bool HoldsObject(HostObjectHandle object) const;

 private:
  bool Grow();

  PickedControl* items_ = nullptr;
  std::size_t count_ = 0;
  std::size_t capacity_ = 0;
};
