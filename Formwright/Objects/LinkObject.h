#pragma once
// The "Formwright Link" object: a two-point parametric object that Planora draws from
// a control to its right neighbour or to the neighbour below it. The library installs
// its definition; this side describes link objects.

#include <cstdint>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

inline constexpr const char* kLinkObjectKind = "Formwright Link";

enum LinkParameters : int32_t {
  kLinkParamSourceUUID = 0,  // `__UUID` of the control the link starts from
  kLinkParamTargetUUID = 1,  // `__UUID` of the control it points to
  kLinkParamKind = 2,        // ELinkKind
};

// Stored as an integer; any value but 0 reads as a bottom link.
enum class ELinkKind : int32_t { kRight = 0, kBottom = 1 };

struct SLinkObjectDescription {
  HostObjectHandle control = nullptr;  // the control the link starts from
  HostObjectHandle layer = nullptr;    // the control's layer, where the link goes
  PNFC::Math::PNPoint2D start;         // relative to the control's location
  PNFC::Math::PNPoint2D end;           // relative to the control's location
  TXString sourceUUID;
  TXString targetUUID;
  ELinkKind kind = ELinkKind::kRight;
};

// Whether two UUID texts name the same control: equal ignoring case, and not empty,
// since a control without a UUID (not yet normalised) names nobody.
bool IsSameUUID(const TXString& a, const TXString& b);

// Link objects are made and deleted through the layer's index (CLayerIndex::CreateLink,
// DeleteLink), which keeps itself in step with them; LinkObjectWrites.h is its own.

}  // namespace Formwright
