#pragma once
// One alignment of a control: the control lines up with the others of its group along
// an edge, by resizing or by moving.

#include <vector>

#include "Formwright/ControlData/ControlEnums.h"
#include "PNFC/MemoryManager/PlanoraAllocator.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

struct SAlignmentEntry {
  TXString group;
  EAlignEdge edge = EAlignEdge::kRight;
  EAlignMode mode = EAlignMode::kResize;

  // Groups are names: they match ignoring letter case.
  bool operator==(const SAlignmentEntry& other) const {
    return group.CompareNoCase(other.group.GetText()) == 0 && edge == other.edge && mode == other.mode;
  }
};

// A control's alignments, in Planora's memory.
using AlignmentList = std::vector<SAlignmentEntry, PNFC::MemoryManager::PlanoraAllocator<SAlignmentEntry>>;

}  // namespace Formwright
