#pragma once
// One row of the layout properties dialog's list of alignments: an alignment entry of
// one control, with what the dialog needs to show the control and select its object.
// The rows show what the controls hold; the dialog never changes them.

#include <cstdint>

#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

struct SAlignmentRow {
  TXString group;
  int32_t edge = 0;  // an EAlignEdge
  int32_t mode = 0;  // an EAlignMode
  int32_t controlID = 0;
  TXString controlName;
  HostObjectHandle object = nullptr;
};

}  // namespace Formwright
