#pragma once
// The check every typed wrapper makes when it is built on a handle.

#include <cstdint>
#include <initializer_list>

#include "PNFC/Records/RecordTypes.h"

namespace PNFC::PNObjects {

// Raises PNBadObjectTypeException unless the object's type is one of the accepted
// types. A null handle passes: a wrapper of no object answers 0, false or empty values.
void RequireObjectType(HostObjectHandle handle, std::initializer_list<int16_t> accepted);

}  // namespace PNFC::PNObjects
