#pragma once
// A value in a cell of a parameter block: its bytes at the start of the cell's value
// bytes, as the machine holds them. The block is packed to two bytes, so a value goes
// in and out by copy, never through a pointer of its own type.

#include <cstring>
#include <type_traits>

#include "planora/contract/Records.h"

namespace Planora {

template <class T>
void WriteCell(LibraryParameterCell& cell, const T& value) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof cell.value);
  std::memcpy(cell.value, &value, sizeof value);
}

template <class T>
T ReadCell(const LibraryParameterCell& cell) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof cell.value);
  T value{};
  std::memcpy(&value, cell.value, sizeof value);
  return value;
}

}  // namespace Planora
