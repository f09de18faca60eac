#include "Formwright/Objects/LayerMembers.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/LinkObject.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNParameterReader.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Objects/ParametricFormats.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNPoint3D;
using PNFC::Math::PNTransformMatrix;
using PNFC::PNObjects::ParametricFormats;
using PNFC::PNObjects::PNLayerObj;
using PNFC::PNObjects::PNObject;
using PNFC::PNObjects::PNObjectIterator;
using PNFC::PNObjects::PNParameterReader;
using PNFC::PNObjects::PNParametricObj;
using PNFC::PNObjects::SParametricRecord;

namespace {

// Where a control lies once snapped: its x and y truncated toward zero, z 0, unturned.
PNTransformMatrix SnappedPlacement(const PNPoint2D& location) {
  return PNTransformMatrix(PNPoint3D(std::trunc(location.x), std::trunc(location.y), 0.0));
}

// Compared bit for bit, so that a write skipped is exactly a write of the same bytes.
bool SamePlacement(const PNTransformMatrix& a, const PNTransformMatrix& b) {
  return std::memcmp(a.ToHostMatrix(), b.ToHostMatrix(), sizeof(Planora::HostMatrix)) == 0;
}

enum class EMemberKind { kOther, kControl, kLink };

// What the walk knows of each parametric format it met (a layer has one or two): the
// kind it is the format of, and a reader of its records.
class KnownFormats {
 public:
  struct SKnown {
    HostObjectHandle format;
    EMemberKind kind;
    std::unique_ptr<PNParameterReader> reader;
  };

  SKnown& For(HostObjectHandle format, ParametricFormats& formats) {
    for (SKnown& known : known_)
      if (known.format == format) return known;
    const TXString& name = formats.Of(format).name;
    const EMemberKind kind = name.CompareNoCase(kControlObjectKind) == 0 ? EMemberKind::kControl
                             : name.CompareNoCase(kLinkObjectKind) == 0  ? EMemberKind::kLink
                                                                         : EMemberKind::kOther;
    known_.push_back(SKnown{format, kind, std::make_unique<PNParameterReader>(format)});
    return known_.back();
  }

 private:
  std::vector<SKnown> known_;
};

void ReadSibling(HostObjectHandle object, HostObjectHandle record, PNParameterReader& reader,
                 SSiblingControl& sibling) {
  sibling.object = object;
  reader.Bind(record);
  sibling.ID = static_cast<uint32_t>(reader.GetLong(kParamCtrlID));
  sibling.name = reader.GetString(kParamCtrlName);
  sibling.UUID = reader.GetString(kParamUUID);
  sibling.drawWidth = reader.GetReal(kParamDrawWidth);
  sibling.drawHeight = reader.GetReal(kParamDrawHeight);
  PNTransformMatrix placement;
  PNObject(object).GetEntityMatrix(placement);
  const PNPoint3D offset = placement.GetOffset();
  sibling.location = PNPoint2D(offset.x, offset.y);
  sibling.onWholeUnits = SamePlacement(placement, SnappedPlacement(sibling.location));
}

}  // namespace

SLayerMembers ReadLayerMembers(HostObjectHandle layer, HostObjectHandle control, const TXString& ownUUID) {
  SLayerMembers members;
  ParametricFormats formats;
  KnownFormats known;
  PNObjectIterator member = PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle object = member.GetCurrent(); object != nullptr; object = ++member) {
    if (PNFC::PNObjects::GetObjectType(object) != PNFC::PNObjects::ObjectType::kParametric) continue;
    const SParametricRecord found = PNParametricObj::FindParametricRecordOf(object, &formats);
    if (found.record == nullptr) continue;
    KnownFormats::SKnown& format = known.For(found.format, formats);
    if (format.kind == EMemberKind::kControl) {
      if (object == control) continue;
      // Filled where it lies: a sibling's texts are not copied again.
      ReadSibling(object, found.record, *format.reader, members.siblings.emplace_back());
    } else if (format.kind == EMemberKind::kLink) {
      PNParameterReader& link = *format.reader;
      link.Bind(found.record);
      if (IsSameUUID(ownUUID, link.GetString(kLinkParamSourceUUID))) {
        const bool right = link.GetLong(kLinkParamKind) == static_cast<int32_t>(ELinkKind::kRight);
        (right ? members.rightLinks : members.bottomLinks).push_back(object);
      } else if (IsSameUUID(ownUUID, link.GetString(kLinkParamTargetUUID))) {
        members.incomingLinks.push_back(object);
      }
    }
  }
  return members;
}

void SnapSibling(SSiblingControl& sibling) {
  const PNTransformMatrix snapped = SnappedPlacement(sibling.location);
  if (!sibling.onWholeUnits) PNObject(sibling.object).SetEntityMatrix(snapped);
  sibling.onWholeUnits = true;
  const PNPoint3D offset = snapped.GetOffset();
  sibling.location = PNPoint2D(offset.x, offset.y);
}

}  // namespace Formwright
