#pragma once
// The presentation editor of each control type that has one: the entries of list
// boxes, pop-ups and pull-down-menu groups, the columns of list browsers, and the pane
// a swap control shows first. The model knows nothing of these dialogs; the type of
// the control decides here which one opens.

#include "Formwright/ControlData/CControlData.h"

namespace Formwright::UI {

// Edits the settings in place; they change only as the user confirms.
using PresentationEditor = void (*)(CControlData& data);

// The editor of the settings' type (matched ignoring letter case); null for a type
// without one and for a text that names no type.
PresentationEditor FindPresentationEditor(const CControlData& data);

}  // namespace Formwright::UI
