/*
 * Implements the constructor check. A null handle returns at once, so the type is never asked for
 * it.
 */
#include "PNFC/Objects/TypeCheck.h"

#include <algorithm>

#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/PNBadObjectTypeException.h"

namespace PNFC::PNObjects {

void RequireObjectType(HostObjectHandle handle, std::initializer_list<int16_t> accepted) {
  if (handle == nullptr) return;
  const int16_t type = GetObjectType(handle);
  if (std::find(accepted.begin(), accepted.end(), type) == accepted.end()) throw PNBadObjectTypeException();
}

}  // namespace PNFC::PNObjects
