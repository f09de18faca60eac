#include "Formwright/Objects/LinkObjectWrites.h"

#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNLine2DObj.h"
#include "PNFC/Objects/PNParametricObj.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::PNObjects::PNGroupObj;
using PNFC::PNObjects::PNLine2DObj;
using PNFC::PNObjects::PNParametricObj;
using PNFC::PNObjects::RequestObjectRelation;

namespace {

// Planora relates the link to its control in two steps, each followed by a regeneration.
constexpr int16_t kFirstRelationRequest = 20;
constexpr int16_t kSecondRelationRequest = 19;
// The second argument of both requests.
constexpr int16_t kRelationArgument = 4;
// What Planora's delete takes to remove a link object outright.
constexpr int32_t kDeleteFlag = 1;

}  // namespace

bool IsSameUUID(const TXString& a, const TXString& b) {
  return a.GetLength() != 0 && a.CompareNoCase(b.GetText()) == 0;
}

HostObjectHandle CreateLinkObject(const SLinkObjectDescription& description) {
  PNParametricObj link(TXString(kLinkObjectKind), PNPoint2D(0.0, 0.0), 0.0);
  const HostObjectHandle handle = link.GetHandle();
  if (handle == nullptr) return nullptr;

  PNLine2DObj(handle).SetPoints(description.start, description.end);
  link.SetParameterString(kLinkParamSourceUUID, description.sourceUUID);
  link.SetParameterString(kLinkParamTargetUUID, description.targetUUID);
  link.SetParameterLong(kLinkParamKind, static_cast<int32_t>(description.kind));
  // Made during the control's regeneration, the link would otherwise stay inside it.
  if (description.layer != nullptr) PNGroupObj(description.layer).AddObject(handle);

  RequestObjectRelation(kFirstRelationRequest, description.control, kRelationArgument, handle);
  link.ResetObject();
  RequestObjectRelation(kSecondRelationRequest, description.control, kRelationArgument, handle);
  link.ResetObject();
  link.SetSelected(false);
  return handle;
}

void DeleteLinkObject(HostObjectHandle link) { PNFC::PNObjects::DeleteObjectHandle(link, kDeleteFlag); }

}  // namespace Formwright
