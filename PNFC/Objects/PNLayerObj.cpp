#include "PNFC/Objects/PNLayerObj.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/TypeCheck.h"

namespace PNFC::PNObjects {

namespace {

// The coded service that answers a layer's base elevation (a double) for the layer's handle.
constexpr int32_t kServiceCodeLayerElevation = 1000;

}  // namespace

PNLayerObj::PNLayerObj(HostObjectHandle handle) {
  RequireObjectType(handle, {ObjectType::kLayer});
  handle_ = handle;
}

PNLayerObj::~PNLayerObj() = default;

bool PNLayerObj::IsLayer(HostObjectHandle handle) { return GetObjectType(handle) == ObjectType::kLayer; }

double PNLayerObj::GetElevation() const {
  double elevation = 0.0;
  HostCallService(gHostCallback, kServiceCodeLayerElevation, handle_, &elevation);
  return elevation;
}

}  // namespace PNFC::PNObjects
