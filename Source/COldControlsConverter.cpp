#include "Source/COldControlsConverter.h"

#include <cstddef>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Tools/CUUID.h"
#include "Source/AlertText.h"
#include "Source/LibraryTexts.h"
#include "Source/OldControlKinds.h"
#include "Source/UnstoredValues.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
using PNFC::PNObjects::PNLayerObj;
using PNFC::PNObjects::PNObject;
using PNFC::PNObjects::PNObjectIterator;
using PNFC::PNObjects::PNParametricObj;

namespace {

constexpr const char* kOldDialogWindowKind = "FW5 Dialog Window";

void FillLayoutData(const PNParametricObj& window, CLayoutData& layoutData) {
  layoutData.Name = window.GetParameterString(0);
  layoutData.Title = window.GetParameterString(1);
  layoutData.OKText = window.GetParameterString(2);
  layoutData.OKHelpText = window.GetParameterString(3);
  layoutData.CancelText = window.GetParameterString(4);
  layoutData.CancelHelpText = window.GetParameterString(5);
  layoutData.HasHelp = window.GetParameterBool(6);
  layoutData.HelpStrStartID = window.GetParameterLong(12);
}

// Stores the window's settings on the layer; false when they could not be stored.
// Settings already stored there that cannot be read are kept; the user hears of that
// once per conversion.
bool SaveDialogWindow(HostObjectHandle layer, const PNParametricObj& window, ILayoutDataQuestions& questions,
                      bool& unreadableTold) {
  CLayoutData layoutData;
  FillLayoutData(window, layoutData);
  if (layoutData.SaveToLayer(layer)) return true;
  if (unreadableTold) return false;
  CLayoutData stored;
  stored.LoadFromLayer(layer);
  if (!stored.IsStoredDataUnreadable()) return false;
  stored.TellIfStoredDataUnreadable(questions);
  unreadableTold = true;
  return false;
}

// The objects the new controls are made in, one per old control, in the old controls'
// order. Planora regenerates every object it makes, and a regeneration outside a run
// reads the whole layer: making each one would make the conversion quadratic. So only
// the first is made by Planora; before anything is written into it, it is copied for
// every later old control (a copy is not regenerated) and each copy goes to the end of
// the same layer, at its old control's place, placed as Planora places a new object.
// A copy holds what the first held as made but its own UUID; the converted values
// written over it and the final regenerations in one run settle the rest.
class CNewControlObjects {
 public:
  // For each of the layer's objects found, its old control kind, or null.
  CNewControlObjects(const std::vector<HostObjectHandle>& found, const std::vector<const OldControlKind*>& kinds)
      : found_(found), kinds_(kinds), copies_(found.size(), nullptr) {}

  // The object for the old control found at that index; null when Planora makes none.
  HostObjectHandle Take(std::size_t at) {
    if (copies_[at] != nullptr) return copies_[at];
    // Made where an old control lies, unturned, like every new control.
    const HostObjectHandle made =
        PNParametricObj(kControlObjectKind, PNParametricObj(found_[at]).GetLocation(), 0.0).GetHandle();
    if (made != nullptr && !copied_) {
      copied_ = true;
      CopyForLaterOldControls(made, at);
    }
    return made;
  }

 private:
  // A later old control whose copy Planora refuses gets an object made by Planora instead.
  void CopyForLaterOldControls(HostObjectHandle first, std::size_t at) {
    const HostObjectHandle layer = PNObject(first).GetParent();
    if (!PNLayerObj::IsLayer(layer)) return;
    PNFC::Math::PNTransformMatrix placement;
    PNObject(first).GetEntityMatrix(placement);
    const double z = placement.GetOffset().z;
    const bool drawsUUIDs = PNParametricObj(first).GetParameterString(kParamUUID).GetLength() != 0;
    for (std::size_t later = at + 1; later < found_.size(); ++later) {
      if (kinds_[later] == nullptr) continue;
      const HostObjectHandle copy = PNFC::PNObjects::CopyObject(first);
      if (copy == nullptr) continue;
      PNFC::PNObjects::PutIntoLayer(copy, layer);
      const PNPoint2D location = PNParametricObj(found_[later]).GetLocation();
      placement.SetOffset(PNFC::Math::PNPoint3D(location.x, location.y, z));
      PNObject(copy).SetEntityMatrix(placement);
      // A UUID of its own where the first got one, drawn as its regeneration drew that: the
      // final run then meets the copies as it met the objects Planora made, each with its own.
      if (drawsUUIDs) PNParametricObj(copy).SetParameterString(kParamUUID, PNFC::Tools::CUUID().ToString());
      copies_[later] = copy;
    }
  }

  const std::vector<HostObjectHandle>& found_;
  const std::vector<const OldControlKind*>& kinds_;
  std::vector<HostObjectHandle> copies_;
  bool copied_ = false;
};

// Fills the new control's object; null when there is none, or when it cannot hold every
// converted value (then it is deleted again, and the values it refused are noted).
HostObjectHandle MakeControl(const PNParametricObj& old, const OldControlKind& kind, HostObjectHandle object,
                             CUnstoredValues& unstored) {
  if (object == nullptr) return nullptr;
  PNParametricObj made(object);
  // The save writes what differs from the loaded values. Loaded from the new object
  // itself, they make the save write every converted value the object does not hold
  // yet, a false or a 0 included; against never-loaded (empty, false) values those
  // would pass for "unchanged" and the object's own default would stay.
  CControlData data;
  data.LoadFromObject(made.GetHandle());
  FillControlData(old, kind, data);
  std::vector<int32_t> refused = data.SaveToObject(made.GetHandle());
  // The settings' save never writes the type: a control's type is fixed once it exists.
  if (!made.SetParameterString(kParamType, data.typeName)) refused.push_back(kParamType);
  if (refused.empty()) return made.GetHandle();

  TXString otherwise;
  otherwise.Format("the control of kind %s", QuotedExcerpt(old.GetParametricName()).GetText());
  const TXString control = ControlWordsForAlert(data.name, otherwise);
  for (const int32_t index : refused) unstored.Add(control, made.GetParameterName(index));
  PNFC::PNObjects::DeleteObjectHandle(made.GetHandle(), 1);
  return nullptr;
}

}  // namespace

void COldControlsConverter::Convert() {
  if (!PNLayerObj::IsLayer(layer_)) return;

  // Collected first, so the objects made below are never visited.
  std::vector<HostObjectHandle> found;
  PNObjectIterator member = PNLayerObj(layer_).GetMemberIterator();
  for (HostObjectHandle object = member.GetCurrent(); object != nullptr; object = ++member)
    if (PNParametricObj::IsParametricObject(object)) found.push_back(object);

  std::vector<const OldControlKind*> kinds;
  for (const HostObjectHandle object : found)
    kinds.push_back(FindOldControlKind(PNParametricObj(object).GetParametricName()));
  CNewControlObjects newObjects(found, kinds);

  std::vector<HostObjectHandle> toDelete;
  std::vector<HostObjectHandle> made;
  bool unreadableTold = false;
  CUnstoredValues unstored;
  for (std::size_t at = 0; at < found.size(); ++at) {
    const HostObjectHandle object = found[at];
    const PNParametricObj old(object);
    if (old.GetParametricName().CompareNoCase(kOldDialogWindowKind) == 0) {
      // A window whose settings could not be stored stays, with its name, title and texts.
      if (SaveDialogWindow(layer_, old, questions_, unreadableTold)) toDelete.push_back(object);
      continue;
    }
    const OldControlKind* kind = kinds[at];
    if (kind == nullptr) continue;
    const HostObjectHandle control = MakeControl(old, *kind, newObjects.Take(at), unstored);
    // An old control that could not be replaced stays, so nothing of the layout is lost.
    if (control == nullptr) continue;
    made.push_back(control);
    toDelete.push_back(object);
  }

  for (const HostObjectHandle object : toDelete) PNFC::PNObjects::DeleteObjectHandle(object, 1);
  // Regenerating gives each new control its UUID and a name and ID unique on the layer.
  // One run: the control module reads the layer once for all of them.
  bool settled = false;
  {
    CRegenerationRun run(layer_);
    for (const HostObjectHandle object : made) run.Regenerate(object);
    settled = run.Settle();
  }
  if (!settled) TellUnsettled(LibraryTexts::kConversionUnsettled);

  if (!unstored.IsEmpty()) unstored.Tell(LibraryTexts::kConversionUnstored, LibraryTexts::kConversionUnstoredAdvice);
}

}  // namespace Formwright
