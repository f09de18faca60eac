/*
 * Wraps a layer, checking type 31 itself before storing the handle, since it builds on the
 * unchecked PNGroupObj default constructor.
 */
#include "PNFC/Objects/PNLayerObj.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/TypeCheck.h"

namespace PNFC::PNObjects {

PNLayerObj::PNLayerObj(HostObjectHandle handle) {
  RequireObjectType(handle, {ObjectType::kLayer});
  handle_ = handle;
}

PNLayerObj::~PNLayerObj() = default;

// Any non-layer handle answers false, so callers can test arbitrary parents with it.
bool PNLayerObj::IsLayer(HostObjectHandle handle) { return GetObjectType(handle) == ObjectType::kLayer; }

double PNLayerObj::GetElevation() const {
  double elevation = 0.0;
  HostCallService(gHostCallback, Planora::kServiceCodeLayerElevation, handle_, &elevation);
  return elevation;
}

}  // namespace PNFC::PNObjects
