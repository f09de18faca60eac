#include "Source/ObjectsByKind.h"

#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNParametricObj.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::PNObjects::PNObject;

namespace {

HostObjectHandle MadeByPlanora(const TXString& kind, const PNPoint2D& at) {
  return PNFC::PNObjects::PNParametricObj(kind, at, 0.0).GetHandle();
}

// A copy of the first object at the end of its layer, moved to `at` as Planora places an
// object it makes there (the first's own turn and height kept); null when there is none.
HostObjectHandle CopyOfFirst(HostObjectHandle first, const PNPoint2D& firstAt, const PNPoint2D& at) {
  const HostObjectHandle layer = PNObject(first).GetParent();
  if (!PNFC::PNObjects::PNLayerObj::IsLayer(layer)) return nullptr;
  const HostObjectHandle copy = PNFC::PNObjects::CopyObject(first);
  if (copy == nullptr) return nullptr;
  PNFC::PNObjects::PutIntoLayer(copy, layer);
  // Compared exactly: a copy stays where the first stands only when it was asked for there.
  if (at.x != firstAt.x || at.y != firstAt.y) {
    PNFC::Math::PNTransformMatrix placement;
    PNObject(copy).GetEntityMatrix(placement);
    placement.SetOffset(PNFC::Math::PNPoint3D(at.x, at.y, placement.GetOffset().z));
    PNObject(copy).SetEntityMatrix(placement);
  }
  return copy;
}

}  // namespace

HostObjectHandle CObjectsByKind::Make(const TXString& kind, const PNPoint2D& at) {
  const auto first = firsts_.find(kind);
  if (first != firsts_.end()) {
    if (const HostObjectHandle copy = CopyOfFirst(first->second.object, first->second.at, at)) return copy;
    return MadeByPlanora(kind, at);
  }
  const HostObjectHandle made = MadeByPlanora(kind, at);
  if (made != nullptr) firsts_.emplace(kind, SFirst{made, at});
  return made;
}

}  // namespace Formwright
