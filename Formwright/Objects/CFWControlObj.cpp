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
  CollectSiblingsAndLinks();
  return CFWControl::Load();
}

bool CFWControlObj::Save() { return CFWControl::Save(); }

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

  // Without a layer there are no siblings to be unique among.
  CLayerIndex* layer = layer_.get();
  // Loading a sibling's settings snaps its placement, as every load does.
  if (layer != nullptr) layer->SnapControls(handle_);
  const int32_t largestSiblingID = layer != nullptr ? layer->GetLargestID(handle_) : 0;
  const bool idIsFree = layer == nullptr || !layer->IsIDTaken(handle_, data->ID);
  const bool uuidIsTaken = layer != nullptr && layer->IsUUIDTaken(handle_, data->UUID);
  if (layer != nullptr) data->name = FreeName(data->name, *layer, handle_);
  if (uuidIsTaken || data->UUID.GetLength() == 0) data->UUID = PNFC::Tools::CUUID().ToString();

  if (isNew) {
    // The ID after the largest, unless that lies past the ceiling: then the first free one.
    const int64_t next = int64_t{largestSiblingID} + 1;
    if (!IsWithinControlIDCeiling(next))
      data->ID = layer->GetFirstFreeID(handle_, kSmallestControlID);
    else
      data->ID = next >= kSmallestControlID ? static_cast<uint32_t>(next) : kSmallestControlID;
  } else if (!idIsFree) {
    // The control keeps its ID and the siblings make way (written directly, not
    // regenerated), none of them past the ceiling.
    layer->MoveUpIDs(handle_, data->ID);
  }
}

}  // namespace Formwright
