// A control object among its siblings: collecting them and the links, and keeping the
// control's name, UUID and ID unique on the layer.

#include "Formwright/Objects/CFWControlObj.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Tools/CUUID.h"

namespace Formwright {

using PNFC::PNObjects::PNLayerObj;
using PNFC::PNObjects::PNObjectIterator;
using PNFC::PNObjects::PNParametricObj;

namespace {

constexpr uint32_t kSmallestControlID = 4;  // 1 to 3 are the OK and Cancel texts and the title

// What the uniqueness rules need of a sibling, read once.
struct SSiblingIdentity {
  HostObjectHandle object;
  uint32_t ID;
  TXString name;
  TXString UUID;
};

std::vector<SSiblingIdentity> ReadSiblings(const HandleList& siblings) {
  std::vector<SSiblingIdentity> identities;
  identities.reserve(siblings.size());
  for (const HostObjectHandle sibling : siblings) {
    // Loading a sibling's settings snaps its placement too, as every load does.
    CControlData settings;
    settings.LoadFromObject(sibling);
    identities.push_back(SSiblingIdentity{sibling, settings.ID, settings.name, settings.UUID});
  }
  return identities;
}

// The name with the counter behind it. Built by appending, never as a format: a name
// is the user's text and may hold "%".
TXString NumberedName(const TXString& name, uint32_t counter) {
  TXString digits;
  digits.Format("%lu", static_cast<unsigned long>(counter));
  return name + digits;
}

}  // namespace

CFWControlObj::CFWControlObj(HostObjectHandle object) : CFWControl(object) {}

CFWControlObj::~CFWControlObj() = default;

bool CFWControlObj::Load() {
  CollectSiblingsAndLinks();
  return CFWControl::Load();
}

bool CFWControlObj::Save() { return CFWControl::Save(); }

void CFWControlObj::CollectSiblingsAndLinks() {
  siblings_.clear();
  rightLinks_.clear();
  bottomLinks_.clear();
  incomingLinks_.clear();
  // As stored: the normalising may still change it.
  const TXString ownUUID = GetParameterString(kParamUUID);

  // An object on no layer has no siblings and no links.
  const HostObjectHandle layer = GetParentLayer();
  if (layer == nullptr) return;
  PNObjectIterator member = PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle object = member.GetCurrent(); object != nullptr; object = ++member) {
    if (PNParametricObj::IsParametricObject(object, kControlObjectKind)) {
      if (object != handle_) siblings_.push_back(object);
    } else if (PNParametricObj::IsParametricObject(object, kLinkObjectKind)) {
      const PNParametricObj link(object);
      if (IsSameUUID(ownUUID, link.GetParameterString(kLinkParamSourceUUID))) {
        const bool right = link.GetParameterLong(kLinkParamKind) == static_cast<int32_t>(ELinkKind::kRight);
        (right ? rightLinks_ : bottomLinks_).push_back(object);
      } else if (IsSameUUID(ownUUID, link.GetParameterString(kLinkParamTargetUUID))) {
        incomingLinks_.push_back(object);
      }
    }
  }
}

void CFWControlObj::Normalize() {
  CControlData* data = GetControlData();
  if (data == nullptr) return;
  // A new control comes with ID 0; its own normalising raises that to 4.
  const bool isNew = data->ID == 0;
  CFWControl::Normalize();

  const std::vector<SSiblingIdentity> siblings = ReadSiblings(siblings_);
  const TXString baseName = data->name;
  uint32_t counter = 1;
  uint32_t largestSiblingID = 0;
  bool idIsFree = true;
  for (std::size_t i = 0; i < siblings.size();) {
    const SSiblingIdentity& sibling = siblings[i];
    if (sibling.ID > largestSiblingID) largestSiblingID = sibling.ID;
    if (sibling.ID == data->ID) idIsFree = false;
    if (sibling.name.CompareNoCase(data->name.GetText()) == 0) {
      // The new name may be taken too: every sibling is looked at again.
      data->name = NumberedName(baseName, counter++);
      i = 0;
      continue;
    }
    if (sibling.UUID.CompareNoCase(data->UUID.GetText()) == 0) data->UUID = "";
    ++i;
  }

  if (data->UUID.GetLength() == 0) data->UUID = PNFC::Tools::CUUID().ToString();

  if (isNew) {
    const uint32_t next = largestSiblingID + 1;
    data->ID = next >= kSmallestControlID ? next : kSmallestControlID;
  } else if (!idIsFree) {
    // The control keeps its ID; the siblings from that ID on move up by one. They are
    // written directly and not regenerated.
    for (const SSiblingIdentity& sibling : siblings)
      if (sibling.ID >= data->ID)
        PNParametricObj(sibling.object).SetParameterLong(kParamCtrlID, static_cast<int32_t>(sibling.ID + 1));
  }
}

}  // namespace Formwright
