/*
 * Maps alignment edges, alignment modes and binding kinds to texts from the kDialogTexts string
 * list. Each switch has no default, so a value outside its enumeration falls through to Entry(0),
 * which yields empty text.
 */
#include "Formwright/UI/SettingsTexts.h"

#include "Formwright/UI/DialogTexts.h"

namespace Formwright::UI {

namespace {

// Index 0 is never looked up in the list; it stands for empty text.
TXString Entry(int32_t index) { return index == 0 ? TXString() : TXString(kDialogTexts, index); }

}  // namespace

// The indices do not follow the enumerators' order: left uses 14, before right's 15.
TXString AlignEdgeText(EAlignEdge edge) {
  switch (edge) {
    case EAlignEdge::kRight:
      return Entry(15);
    case EAlignEdge::kBottom:
      return Entry(16);
    case EAlignEdge::kLeft:
      return Entry(14);
    case EAlignEdge::kColumn:
      return Entry(66);
  }
  // Reached only for a value that no case names.
  return Entry(0);
}

TXString AlignModeText(EAlignMode mode) {
  switch (mode) {
    case EAlignMode::kResize:
      return Entry(17);
    case EAlignMode::kShift:
      return Entry(18);
  }
  return Entry(0);
}

TXString BindKindText(EBindKind kind) {
  switch (kind) {
    case EBindKind::kNone:
      return Entry(10);
    case EBindKind::kFixed:
      return Entry(19);
    case EBindKind::kProp:
      return Entry(20);
  }
  return Entry(0);
}

}  // namespace Formwright::UI
