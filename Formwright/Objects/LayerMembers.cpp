/*
 * Sorts a layer member into control, link or other by the kind name of its parametric record's
 * format, caching the kind per reader within one CLayerMembers. A non-parametric object, or one
 * without a bound reader, gets the default SFound: null reader, kOther.
 */
#include "Formwright/Objects/LayerMembers.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/LinkObject.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectTypes.h"

namespace Formwright {

CLayerMembers::SFound CLayerMembers::Of(HostObjectHandle object) {
  if (PNFC::PNObjects::GetObjectType(object) != PNFC::PNObjects::ObjectType::kParametric) return {};
  const PNFC::PNObjects::PNParameterReaders::SBound bound = readers_.Bind(object);
  if (bound.reader == nullptr) return {};
  // Readers are matched by pointer, one per format, so a format seen before skips the name
  // comparison.
  for (const auto& [reader, kind] : kinds_)
    if (reader == bound.reader) return SFound{bound.reader, bound.record, kind};
  const EMemberKind kind = bound.kind->CompareNoCase(kControlObjectKind) == 0 ? EMemberKind::kControl
                           : bound.kind->CompareNoCase(kLinkObjectKind) == 0  ? EMemberKind::kLink
                                                                              : EMemberKind::kOther;
  kinds_.emplace_back(bound.reader, kind);
  return SFound{bound.reader, bound.record, kind};
}

}  // namespace Formwright
