/*
 * Binds argument views to the cells of a parameter block, either the table's own zeroed block or
 * one Planora passes, and reads and writes 16-bit values through them; a view with no cell reads 0
 * and ignores writes.
 */
#include "PNFC/PluginSupport/PNPluginLibraryArgTable.h"

#include <cstring>

#include "planora/contract/ParameterCells.h"

namespace PNFC::PluginSupport {

int16_t PNPluginLibraryArgument::GetShort() const {
  if (cell_ == nullptr) return 0;
  return Planora::ReadCell<int16_t>(*cell_);
}

void PNPluginLibraryArgument::SetShort(int16_t value) {
  if (cell_ == nullptr) return;
  Planora::WriteCell(*cell_, value);
  // Kind 2 already starts with a short, so writing one keeps its kind; any other kind becomes 1.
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
  // A null block leaves every view without a cell.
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
