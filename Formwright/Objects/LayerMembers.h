#pragma once
// What a control object needs of the other objects on its layer, read in one walk of
// the layer: the other controls, with what the uniqueness rules and the search for
// neighbours read of them, and the link objects that start or end at the control.
// Each record format is looked at once per walk and each member's record once, so a
// regeneration costs one short look at every object on the layer, however many
// steps of the regeneration use it.

#include <cstdint>
#include <vector>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace Formwright {

using HandleList = std::vector<HostObjectHandle>;

// Another control on the layer, as its parameters and its placement held it when read.
struct SSiblingControl {
  HostObjectHandle object = nullptr;
  uint32_t ID = 0;
  TXString name;
  TXString UUID;
  // The offset of its entity matrix, not truncated; whole units once it is snapped.
  PNFC::Math::PNPoint2D location;
  double drawWidth = 0.0;
  double drawHeight = 0.0;
  // Already unrotated, at whole-unit x and y and at z 0: snapping it writes nothing.
  bool onWholeUnits = true;
};

struct SLayerMembers {
  // The other controls, in the layer's object order.
  std::vector<SSiblingControl> siblings;
  // Links whose source is the control: of kind 0, of any other kind.
  HandleList rightLinks;
  HandleList bottomLinks;
  // Links whose target is the control and whose source is not.
  HandleList incomingLinks;
};

// The members of the layer but the control itself; ownUUID (as stored) tells its links.
SLayerMembers ReadLayerMembers(HostObjectHandle layer, HostObjectHandle control, const TXString& ownUUID);

// Puts the sibling unrotated at whole-unit x and y (truncated toward zero) and at z 0,
// as loading a control's settings does, and its location with it. Nothing is written
// for a sibling that already lies so.
void SnapSibling(SSiblingControl& sibling);

}  // namespace Formwright
