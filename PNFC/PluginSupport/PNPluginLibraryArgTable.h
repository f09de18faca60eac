#pragma once
// The view of a routine's parameter block: ten argument cells and one result cell,
// each a 16-bit kind and 256 value bytes.

#include <cstdint>

#include "planora/contract/Records.h"

namespace PNFC::PluginSupport {

class PNPluginLibraryArgument {
 public:
  // Cell kinds this side reads: none, a 16-bit integer, and a kind whose value also starts with one.
  static constexpr int16_t kKindNone = 0;
  static constexpr int16_t kKindShort = 1;
  static constexpr int16_t kKindStartsWithShort = 2;

  PNPluginLibraryArgument() = default;
  virtual ~PNPluginLibraryArgument() = default;

  // The 16-bit value at the start of the value bytes, whatever the kind.
  int16_t GetShort() const;
  // Stores a 16-bit value and makes the kind 1, except that kind 2 stays 2.
  void SetShort(int16_t value);

  int16_t GetKind() const;

 private:
  friend class PNPluginLibraryArgTable;
  Planora::LibraryParameterCell* cell_ = nullptr;
};

class PNPluginLibraryArgTable {
 public:
  // A caller's own table: every cell zeroed, so an argument it does not set reads as kind 0 and value 0.
  PNPluginLibraryArgTable();
  // A view of the block Planora passes; the table's own cells are not touched.
  explicit PNPluginLibraryArgTable(Planora::LibraryParameterBlock* block);
  virtual ~PNPluginLibraryArgTable() = default;

  PNPluginLibraryArgTable(const PNPluginLibraryArgTable&) = delete;
  PNPluginLibraryArgTable& operator=(const PNPluginLibraryArgTable&) = delete;

  // Index 0 to 9.
  PNPluginLibraryArgument& GetArgument(int index);
  PNPluginLibraryArgument& GetResult() { return result_; }
  Planora::LibraryParameterBlock* GetParameterBlock() const { return block_; }

 private:
  void PointViewsAt(Planora::LibraryParameterBlock* block);

  Planora::LibraryParameterBlock ownCells_;
  Planora::LibraryParameterBlock* block_ = nullptr;
  PNPluginLibraryArgument arguments_[Planora::kLibraryArgumentCount];
  PNPluginLibraryArgument result_;
};

}  // namespace PNFC::PluginSupport
