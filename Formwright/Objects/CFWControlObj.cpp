// A control object among its siblings: collecting them and the links, and keeping the
// control's name, UUID and ID unique on the layer.

#include "Formwright/Objects/CFWControlObj.h"

#include <set>
#include <utility>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Tools/CUUID.h"

namespace Formwright {

using PNFC::PNObjects::PNParametricObj;

namespace {

constexpr uint32_t kSmallestControlID = 4;  // 1 to 3 are the OK and Cancel texts and the title

// The name with the counter behind it. Built by appending, never as a format: a name
// is the user's text and may hold "%".
TXString NumberedName(const TXString& name, uint32_t counter) {
  TXString digits;
  digits.Format("%lu", static_cast<unsigned long>(counter));
  return name + digits;
}

// The first of name, name1, name2, ... that no sibling uses, ignoring case: what
// trying each in turn against every sibling, and starting again after each clash, gives.
TXString FreeName(const TXString& name, const std::vector<SSiblingControl>& siblings) {
  bool taken = false;
  for (const SSiblingControl& sibling : siblings) taken = taken || sibling.name.CompareNoCase(name.GetText()) == 0;
  if (!taken) return name;
  std::set<TXString, TXStringNoCaseLess> names;
  for (const SSiblingControl& sibling : siblings) names.insert(sibling.name);
  TXString candidate;
  uint32_t counter = 1;
  do {
    candidate = NumberedName(name, counter++);
  } while (names.count(candidate) != 0);
  return candidate;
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
  siblingDetails_.clear();
  rightLinks_.clear();
  bottomLinks_.clear();
  incomingLinks_.clear();
  // As stored: the normalising may still change it.
  const TXString ownUUID = GetParameterString(kParamUUID);

  // An object on no layer has no siblings and no links.
  const HostObjectHandle layer = GetParentLayer();
  if (layer == nullptr) return;
  SLayerMembers members = ReadLayerMembers(layer, handle_, ownUUID);
  siblingDetails_ = std::move(members.siblings);
  siblings_.reserve(siblingDetails_.size());
  for (const SSiblingControl& sibling : siblingDetails_) siblings_.push_back(sibling.object);
  rightLinks_ = std::move(members.rightLinks);
  bottomLinks_ = std::move(members.bottomLinks);
  incomingLinks_ = std::move(members.incomingLinks);
}

void CFWControlObj::Normalize() {
  CControlData* data = GetControlData();
  if (data == nullptr) return;
  // A new control comes with ID 0; its own normalising raises that to 4.
  const bool isNew = data->ID == 0;
  CFWControl::Normalize();

  uint32_t largestSiblingID = 0;
  bool idIsFree = true;
  bool uuidIsTaken = false;
  for (SSiblingControl& sibling : siblingDetails_) {
    // Loading a sibling's settings snaps its placement, as every load does.
    SnapSibling(sibling);
    if (sibling.ID > largestSiblingID) largestSiblingID = sibling.ID;
    if (sibling.ID == data->ID) idIsFree = false;
    if (sibling.UUID.CompareNoCase(data->UUID.GetText()) == 0) uuidIsTaken = true;
  }
  data->name = FreeName(data->name, siblingDetails_);
  if (uuidIsTaken || data->UUID.GetLength() == 0) data->UUID = PNFC::Tools::CUUID().ToString();

  if (isNew) {
    const uint32_t next = largestSiblingID + 1;
    data->ID = next >= kSmallestControlID ? next : kSmallestControlID;
  } else if (!idIsFree) {
    // The control keeps its ID; the siblings from that ID on move up by one. They are
    // written directly and not regenerated.
    for (SSiblingControl& sibling : siblingDetails_) {
      if (sibling.ID < data->ID) continue;
      ++sibling.ID;
      PNParametricObj(sibling.object).SetParameterLong(kParamCtrlID, static_cast<int32_t>(sibling.ID));
    }
  }
}

}  // namespace Formwright
