#pragma once
// Accept for a class that serves several types: the operation of the first entry
// whose name the control's type text matches, ignoring letter case. A type that
// matches none calls nothing.

#include <cstddef>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/ControlTypeNames.h"
#include "Formwright/Controls/IControlVisitor.h"

namespace Formwright {

template <std::size_t N>
void VisitMatchingType(IControlVisitor* visitor, CControlData& data, const SVisitOfType (&visits)[N]) {
  if (visitor == nullptr) return;
  for (const SVisitOfType& entry : visits) {
    if (!IsControlType(data, entry.typeName)) continue;
    (visitor->*entry.visit)(&data);
    return;
  }
}

}  // namespace Formwright
