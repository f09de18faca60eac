/*
 * Wraps any Planora container behind one handle: the constructor checks the seven container codes,
 * AddObject has Planora move an object in, and both member accessors start from Planora's
 * first-member answer.
 */
#include "PNFC/Objects/PNGroupObj.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/TypeCheck.h"

namespace PNFC::PNObjects {

// Leaves the handle null unchecked, for subclasses such as PNLayerObj that validate before
// assigning.
PNGroupObj::PNGroupObj() = default;

PNGroupObj::PNGroupObj(HostObjectHandle handle) : PNObject(handle) {
  RequireObjectType(handle,
                    {ObjectType::kGroup, ObjectType::kContainerA, ObjectType::kFixedContainer, ObjectType::kContainerB,
                     ObjectType::kLayer, ObjectType::kWrapper, ObjectType::kParametric});
}

PNGroupObj::~PNGroupObj() = default;

void PNGroupObj::AddObject(HostObjectHandle object) { HostMoveObjectToLayer(gHostCallback, object, handle_); }

HostObjectHandle PNGroupObj::GetFirstMember() const { return HostFirstMemberObject(gHostCallback, handle_); }

PNObjectIterator PNGroupObj::GetMemberIterator() const {
  return PNObjectIterator(HostFirstMemberObject(gHostCallback, handle_));
}

}  // namespace PNFC::PNObjects
