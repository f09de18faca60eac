#include "Formwright/Objects/LinkObject.h"

#include <cstring>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNLine2DObj.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "planora/contract/Callback.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::PNObjects::PNGroupObj;
using PNFC::PNObjects::PNLine2DObj;
using PNFC::PNObjects::PNParametricObj;

namespace {

// Planora relates the link to its control in two steps, each followed by a regeneration.
constexpr int16_t kFirstRelationRequest = 20;
constexpr int16_t kSecondRelationRequest = 19;
// The second argument of both requests.
constexpr int16_t kRelationArgument = 4;
// What Planora's delete takes to remove a link object outright.
constexpr int32_t kDeleteFlag = 1;

template <class Value>
void PutCellValue(Planora::LibraryParameterCell& cell, const Value& value) {
  static_assert(sizeof(Value) <= sizeof(cell.value));
  std::memcpy(cell.value, &value, sizeof(value));
}

}  // namespace

bool IsSameUUID(const TXString& a, const TXString& b) {
  return a.GetLength() != 0 && a.CompareNoCase(b.GetText()) == 0;
}

void SendRelationRequest(int16_t requestNumber, HostObjectHandle control, HostObjectHandle link) {
  // Only the three values mean anything to Planora; the rest is zeroed rather than
  // handed over as whatever the stack held.
  Planora::LibraryParameterBlock arguments{};
  PutCellValue(arguments.arguments[0], control);
  PutCellValue(arguments.arguments[1], kRelationArgument);
  PutCellValue(arguments.arguments[2], link);
  Planora::HostRelationRequest request{};
  request.requestNumber = requestNumber;
  request.arguments = &arguments;
  HostCallService(gHostCallback, Planora::kServiceCodeRelateObjects, &request, nullptr);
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

  SendRelationRequest(kFirstRelationRequest, description.control, handle);
  link.ResetObject();
  SendRelationRequest(kSecondRelationRequest, description.control, handle);
  link.ResetObject();
  link.SetSelected(false);
  return handle;
}

void DeleteLinkObject(HostObjectHandle link) { PNFC::PNObjects::DeleteObjectHandle(link, kDeleteFlag); }

}  // namespace Formwright
