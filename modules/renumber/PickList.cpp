/*
 * Keeps picks in a raw array from the host's memory service and constructs and destroys each
 * element by hand; Grow doubles the array from 8, Append fills the next slot, and RemoveLast and
 * Clear destroy from the end.
 */
#include "modules/renumber/PickList.h"

#include <new>

#include "PNFC/Host/HostServices.h"

PickList::~PickList() {
  Clear();
  HostFreeMemory(gHostCallback, items_);
}

bool PickList::Grow() {
  // Capacity goes 0, 8, 16, 32; when allocation fails, the old array and count stay as they were.
  const std::size_t capacity = capacity_ == 0 ? 8 : capacity_ * 2;
  void* memory = HostAllocateMemory(gHostCallback, static_cast<uint32_t>(capacity * sizeof(PickedControl)));
  if (memory == nullptr) return false;
  auto* items = static_cast<PickedControl*>(memory);
  for (std::size_t i = 0; i < count_; ++i) {
    // Each element is copied into the new block before its old copy is destroyed.
    new (&items[i]) PickedControl(items_[i]);
    items_[i].~PickedControl();
  }
  if (items_ != nullptr) HostFreeMemory(gHostCallback, items_);
  items_ = items;
  capacity_ = capacity;
  return true;
}

bool PickList::Append(const PickedControl& pick) {
  if (count_ == capacity_ && !Grow()) return false;
  new (&items_[count_]) PickedControl(pick);
  ++count_;
  return true;
}

void PickList::RemoveLast() {
  if (count_ == 0) return;
  --count_;
  items_[count_].~PickedControl();
}

void PickList::Clear() {
  while (count_ > 0) RemoveLast();
}

bool PickList::HoldsObject(HostObjectHandle object) const {
  for (std::size_t i = 0; i < count_; ++i)
    if (items_[i].object == object) return true;
  return false;
}
