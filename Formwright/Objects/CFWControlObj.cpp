// A control object among its siblings: collecting them and the links, and keeping the
// control's name, UUID and ID unique on the layer.

#include "Formwright/Objects/CFWControlObj.h"

#include <cstdint>
#include <utility>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlIDCeiling.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Tools/CUUID.h"

namespace Formwright {

namespace {

// The name with the counter behind it. Built by appending, never as a format: a name
// is the user's text and may hold "%".
TXString NumberedName(const TXString& name, uint32_t counter) {
  TXString digits;
  digits.Format("%lu", static_cast<unsigned long>(counter));
  return name + digits;
}

// The first of name, name1, name2, ... that no sibling uses, ignoring case: what
// trying each in turn against every sibling, and starting again after each clash, gives.
TXString FreeName(const TXString& name, const CLayerIndex& layer, HostObjectHandle self) {
  if (!layer.IsNameTaken(self, name)) return name;
  TXString candidate;
  uint32_t counter = 1;
  do {
    candidate = NumberedName(name, counter++);
  } while (layer.IsNameTaken(self, candidate));
  return candidate;
}

}  // namespace

CFWControlObj::CFWControlObj(HostObjectHandle object, std::shared_ptr<CLayerIndex> runIndex)
    : CFWControl(object), runIndex_(std::move(runIndex)) {}

CFWControlObj::~CFWControlObj() = default;

bool CFWControlObj::Load() {
  untyped_.reset();
  CollectSiblingsAndLinks();
  const bool loaded = CFWControl::Load();
  if (GetControlData() == nullptr && GetParameterString(kParamType).GetLength() > 0) NormalizeWithoutSettings();
  return loaded;
}

bool CFWControlObj::Save() {
  if (untyped_) {
    if (untyped_->ID != untypedAsRead_.ID) SetParameterLong(kParamCtrlID, static_cast<int32_t>(untyped_->ID));
    if (!SameBytes(untyped_->name, untypedAsRead_.name)) SetParameterString(kParamCtrlName, untyped_->name);
    if (!SameBytes(untyped_->UUID, untypedAsRead_.UUID)) SetParameterString(kParamUUID, untyped_->UUID);
  }
  return CFWControl::Save();
}

HandleList CFWControlObj::GetSiblings() const {
  return layer_ == nullptr ? HandleList() : layer_->GetControls(handle_);
}

void CFWControlObj::CollectSiblingsAndLinks() {
  layer_ = nullptr;
  rightLinks_.clear();
  bottomLinks_.clear();
  incomingLinks_.clear();

  // An object on no layer has no siblings and no links.
  const HostObjectHandle layer = GetParentLayer();
  if (layer == nullptr) return;
  if (runIndex_ != nullptr && runIndex_->GetLayer() == layer && runIndex_->HoldsControl(handle_))
    layer_ = runIndex_;
  else
    layer_ = std::make_shared<CLayerIndex>(layer);
  // By the UUID as stored: the normalising may still change it.
  SControlLinks links = layer_->GetLinks(GetParameterString(kParamUUID));
  rightLinks_ = std::move(links.right);
  bottomLinks_ = std::move(links.bottom);
  incomingLinks_ = std::move(links.incoming);
}

void CFWControlObj::Normalize() {
  CControlData* data = GetControlData();
  if (data == nullptr) return;
  // A new control comes with ID 0; its own normalising raises that to 4.
  const bool isNew = data->ID == 0;
  CFWControl::Normalize();
  // Loading a sibling's settings snaps its placement, as every load does.
  if (layer_ != nullptr) layer_->SnapControls(handle_);
  MakeUnique(data->ID, data->name, data->UUID, isNew);
}

// A control of a type no class serves is drawn as a placeholder and has no settings, yet
// the others' rules read its ID, name and UUID: left as they are, a clash with another
// control would be settled only when that other control is regenerated, renumbering or
// renaming it. So they are made unique here as a control's own are, its ID raised to the
// first a control may take as a control's own normalising does; nothing else of its
// record changes, and it snaps no sibling, since it loads no settings.
//
// A control whose type is empty is left as it is: that is the object Planora has just
// made with its kind's own values (ID 4, no name, no UUID) and regenerates before its
// maker (an import, a conversion) sets its type and the rest. Made unique, it would move
// every control from ID 4 on for an ID it is about to be given.
void CFWControlObj::NormalizeWithoutSettings() {
  untypedAsRead_ = SIdentity{static_cast<uint32_t>(GetParameterLong(kParamCtrlID)), GetParameterString(kParamCtrlName),
                             GetParameterString(kParamUUID)};
  SIdentity identity = untypedAsRead_;
  const bool isNew = identity.ID == 0;
  if (identity.ID < kSmallestControlID) identity.ID = kSmallestControlID;
  MakeUnique(identity.ID, identity.name, identity.UUID, isNew);
  untyped_ = identity;
}

void CFWControlObj::MakeUnique(uint32_t& ID, TXString& name, TXString& UUID, bool isNew) {
  // Without a layer there are no siblings to be unique among.
  CLayerIndex* layer = layer_.get();
  const int32_t largestSiblingID = layer != nullptr ? layer->GetLargestID(handle_) : 0;
  const bool idIsFree = layer == nullptr || !layer->IsIDTaken(handle_, ID);
  const bool uuidIsTaken = layer != nullptr && layer->IsUUIDTaken(handle_, UUID);
  if (layer != nullptr) name = FreeName(name, *layer, handle_);
  if (uuidIsTaken || UUID.GetLength() == 0) UUID = PNFC::Tools::CUUID().ToString();

  if (isNew) {
    // The ID after the largest, unless that lies past the ceiling: then the first free one.
    const int64_t next = int64_t{largestSiblingID} + 1;
    if (!IsWithinControlIDCeiling(next))
      ID = layer->GetFirstFreeID(handle_, kSmallestControlID);
    else
      ID = next >= kSmallestControlID ? static_cast<uint32_t>(next) : kSmallestControlID;
  } else if (!idIsFree) {
    // The control keeps its ID and the siblings make way (written directly, not
    // regenerated), none of them past the ceiling.
    layer->MoveUpIDs(handle_, ID);
  }
}

}  // namespace Formwright
