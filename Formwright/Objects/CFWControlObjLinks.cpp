// A control object's neighbours and the link objects that lead to them.

#include "Formwright/Objects/CFWControlObj.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Math/PNRectangle2D.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNRectangle2D;
using PNFC::PNObjects::PNParametricObj;

namespace {

// Where a link meets its neighbour, relative to the control's location: a right link
// at the neighbour's left edge at half its height, a bottom link at its top edge at
// half its width.
PNPoint2D EndAtNeighbour(ELinkKind kind, HostObjectHandle neighbour, const PNPoint2D& ownLocation) {
  const PNParametricObj object(neighbour);
  const PNPoint2D location = object.GetLocation();
  const PNPoint2D offset = kind == ELinkKind::kRight ? PNPoint2D(0.0, -object.GetParameterReal(kParamDrawHeight) / 2)
                                                     : PNPoint2D(object.GetParameterReal(kParamDrawWidth) / 2, 0.0);
  return location + offset - ownLocation;
}

// Where a link without a neighbour ends: just off the middle of the control's right or
// bottom edge, in whole units.
PNPoint2D DefaultEnd(ELinkKind kind, const CControlData& data) {
  if (kind == ELinkKind::kRight) return PNPoint2D(data.drawWidth, -static_cast<double>(data.drawHeight / 2));
  return PNPoint2D(data.drawWidth / 2, -static_cast<double>(data.drawHeight));
}

}  // namespace

HostObjectHandle CFWControlObj::FindNeighbourAtEnd(ELinkKind kind) const {
  const CControlData* data = GetControlData();
  if (data == nullptr || layer_ == nullptr) return nullptr;
  const PNPoint2D end = data->location + (kind == ELinkKind::kRight ? data->rightLinkEnd : data->bottomLinkEnd);
  const PNRectangle2D own(data->location, data->drawWidth, -static_cast<double>(data->drawHeight));
  return layer_->FindControlAt(handle_, end, own);
}

HostObjectHandle CFWControlObj::FindNamedNeighbour(ELinkKind kind) const {
  const CControlData* data = GetControlData();
  if (data == nullptr || layer_ == nullptr) return nullptr;
  return layer_->FindControlNamed(handle_, kind == ELinkKind::kRight ? data->rightUUID : data->bottomUUID);
}

void CFWControlObj::DeleteLinks(HandleList& links) {
  // Links are found only through the index: without one there are none.
  if (layer_ != nullptr)
    for (const HostObjectHandle link : links) layer_->DeleteLink(link);
  links.clear();
}

void CFWControlObj::DeleteSurplusLinks(HandleList& links) {
  if (links.size() < 2) return;
  HandleList surplus(links.begin() + 1, links.end());
  links.resize(1);
  DeleteLinks(surplus);
}

void CFWControlObj::UpdateLinks() {
  CControlData* data = GetControlData();
  if (data == nullptr) return;
  // A control on no layer has no neighbours to link to.
  if (GetParentLayer() == nullptr) return;

  // The right side first: the bottom side gives way to it (UpdateLink).
  UpdateLink(ELinkKind::kRight);
  UpdateLink(ELinkKind::kBottom);
  data->prevRightLinkEnd = data->rightLinkEnd;
  data->prevBottomLinkEnd = data->bottomLinkEnd;
}

void CFWControlObj::UpdateLink(ELinkKind kind) {
  CControlData& data = *GetControlData();
  const bool right = kind == ELinkKind::kRight;
  HandleList& links = right ? rightLinks_ : bottomLinks_;
  TXString& targetUUID = right ? data.rightUUID : data.bottomUUID;
  PNPoint2D& end = right ? data.rightLinkEnd : data.bottomLinkEnd;
  const PNPoint2D& previousEnd = right ? data.prevRightLinkEnd : data.prevBottomLinkEnd;

  if (end == previousEnd) {
    // Not dragged: the end point follows the neighbour the control names, wherever it went.
    const HostObjectHandle byUUID = IsRightNeighbour(kind, targetUUID) ? nullptr : FindNamedNeighbour(kind);
    if (byUUID != nullptr) {
      end = EndAtNeighbour(kind, byUUID, data.location);
      if (links.empty())
        CreateLink(kind);
      else
        DeleteSurplusLinks(links);
    } else {
      DeleteLinks(links);
      targetUUID = "";
      end = DefaultEnd(kind, data);
    }
    return;
  }

  // Dragged: the neighbour is whatever control the end point was dropped on.
  HostObjectHandle hit = FindNeighbourAtEnd(kind);
  if (hit != nullptr && IsRightNeighbour(kind, PNParametricObj(hit).GetParameterString(kParamUUID))) hit = nullptr;
  DeleteLinks(links);
  if (hit != nullptr) {
    targetUUID = PNParametricObj(hit).GetParameterString(kParamUUID);
    end = EndAtNeighbour(kind, hit, data.location);
    CreateLink(kind);
  } else {
    targetUUID = "";
    end = DefaultEnd(kind, data);
  }
}

// One relation per pair of controls: the right one wins, so a bottom neighbour that is
// also the right one is no bottom neighbour. Settled in the same update, links and end
// point included, so that the next update finds nothing more to do.
bool CFWControlObj::IsRightNeighbour(ELinkKind kind, const TXString& UUID) const {
  const CControlData* data = GetControlData();
  return kind == ELinkKind::kBottom && data != nullptr && data->rightUUID.GetLength() != 0 &&
         data->rightUUID.CompareNoCase(UUID.GetText()) == 0;
}

void CFWControlObj::CreateLink(ELinkKind kind) {
  if (layer_ == nullptr) return;
  const CControlData& data = *GetControlData();
  const bool right = kind == ELinkKind::kRight;
  SLinkObjectDescription description;
  description.control = GetHandle();
  // The index puts the link on its own layer.
  // Both kinds leave from the right edge.
  description.start = data.GetRightAnchor();
  description.end = right ? data.rightLinkEnd : data.bottomLinkEnd;
  description.sourceUUID = data.UUID;
  description.targetUUID = right ? data.rightUUID : data.bottomUUID;
  description.kind = kind;
  // Not added to this object's lists: they hold what the load found.
  layer_->CreateLink(description);
}

}  // namespace Formwright
