#include "PNFC/PluginSupport/PNPluginLibraryArgTable.h"

#include <cstring>

namespace PNFC::PluginSupport {

// The block is little-endian on every target; the value is read byte by byte so a
// big-endian build would read it the same way.
int16_t PNPluginLibraryArgument::GetShort() const {
  if (cell_ == nullptr) return 0;
  return static_cast<int16_t>(uint16_t(cell_->value[0]) | uint16_t(cell_->value[1]) << 8);
}

void PNPluginLibraryArgument::SetShort(int16_t value) {
  if (cell_ == nullptr) return;
  cell_->value[0] = static_cast<uint8_t>(uint16_t(value) & 0xFF);
  cell_->value[1] = static_cast<uint8_t>(uint16_t(value) >> 8);
  if (GetKind() != kKindStartsWithShort) cell_->kind = kKindShort;
}

int16_t PNPluginLibraryArgument::GetKind() const { return cell_ == nullptr ? kKindNone : cell_->kind; }

PNPluginLibraryArgTable::PNPluginLibraryArgTable() {
  std::memset(&ownCells_, 0, sizeof ownCells_);
  PointViewsAt(&ownCells_);
}

PNPluginLibraryArgTable::PNPluginLibraryArgTable(Planora::LibraryParameterBlock* block) { PointViewsAt(block); }

void PNPluginLibraryArgTable::PointViewsAt(Planora::LibraryParameterBlock* block) {
  block_ = block;
  for (int i = 0; i < Planora::kLibraryArgumentCount; ++i) arguments_[i].cell_ = block ? &block->arguments[i] : nullptr;
  result_.cell_ = block ? &block->result : nullptr;
}

PNPluginLibraryArgument& PNPluginLibraryArgTable::GetArgument(int index) {
  // An index outside the ten cells gets a view of no cell: it reads 0 and keeps nothing.
  static PNPluginLibraryArgument detached;
  if (index < 0 || index >= Planora::kLibraryArgumentCount) return detached;
  return arguments_[index];
}

}  // namespace PNFC::PluginSupport
