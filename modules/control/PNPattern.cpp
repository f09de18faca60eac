/*
 * Sets a pen pattern by index: on the object when the attributes hold one, or else as the
 * document's default.
 */
#include "modules/control/PNPattern.h"

#include "PNFC/Objects/HostObjectOperations.h"

namespace PNFC::PNObjects {

void SetPenPattern(const PNObjectAttr& attributes, const PNPattern& pattern) {
  if (attributes.GetHandle() == nullptr)
    SetDefaultPenPattern(pattern.GetIndex());
  else
    SetObjectPenPattern(attributes.GetHandle(), pattern.GetIndex());
}

}  // namespace PNFC::PNObjects
