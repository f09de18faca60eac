#pragma once
// The texts the common settings and alignment dialogs show for edges, modes and
// bindings, from string list 12000 of the module's resources.

#include "Formwright/ControlData/ControlEnums.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright::UI {

// The entries of the edge and mode pull-downs, in the order of their values.
inline constexpr EAlignEdge kAlignEdgesInOrder[] = {EAlignEdge::kRight, EAlignEdge::kBottom, EAlignEdge::kLeft,
                                                    EAlignEdge::kColumn};
inline constexpr EAlignMode kAlignModesInOrder[] = {EAlignMode::kResize, EAlignMode::kShift};
inline constexpr EBindKind kBindKindsInOrder[] = {EBindKind::kNone, EBindKind::kFixed, EBindKind::kProp};

// Empty for a value outside the enumeration (a hand-edited alignment list can hold one).
TXString AlignEdgeText(EAlignEdge edge);
TXString AlignModeText(EAlignMode mode);
TXString BindKindText(EBindKind kind);

}  // namespace Formwright::UI
