#include "Source/COldControlsConverter.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_set>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Tools/CUUID.h"
#include "Source/AlertText.h"
#include "Source/ConvertedRelations.h"
#include "Source/LibraryTexts.h"
#include "Source/ObjectsByKind.h"
#include "Source/OldControlKinds.h"
#include "Source/UnstoredValues.h"

namespace Formwright {

using PNFC::PNObjects::PNLayerObj;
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
// order, each at its old control's place: all asked for when the first old control is
// met, before anything is written into any of them (ObjectsByKind.h).
class CNewControlObjects {
 public:
  // For each of the layer's objects found, its old control kind, or null.
  CNewControlObjects(const std::vector<HostObjectHandle>& found, const std::vector<const OldControlKind*>& kinds)
      : found_(found), kinds_(kinds), objects_(found.size(), nullptr) {}

  // The object for the old control found at that index; null when Planora makes none.
  HostObjectHandle Take(std::size_t at) {
    if (!made_) MakeFrom(at);
    return objects_[at];
  }

 private:
  void MakeFrom(std::size_t first) {
    made_ = true;
    CObjectsByKind objects;
    for (std::size_t at = first; at < found_.size(); ++at)
      if (kinds_[at] != nullptr)
        objects_[at] = objects.Make(kControlObjectKind, PNParametricObj(found_[at]).GetLocation());
  }

  const std::vector<HostObjectHandle>& found_;
  const std::vector<const OldControlKind*>& kinds_;
  std::vector<HostObjectHandle> objects_;
  bool made_ = false;
};

// How the conversion's alert names the old control.
TXString OldControlWords(const PNParametricObj& old) {
  TXString otherwise;
  otherwise.Format("the control of kind %s", QuotedExcerpt(old.GetParametricName()).GetText());
  return ControlWordsForAlert(OldControlName(old), otherwise);
}

// Fills the new control's object; nothing when it cannot hold every converted value
// (then it is deleted again, and the values it refused are noted).
std::optional<SConvertedControl> MakeControl(const PNParametricObj& old, const OldControlKind& kind,
                                             HostObjectHandle object, CUnstoredValues& unstored) {
  PNParametricObj made(object);
  // A UUID of its own, a copy's too, written before any other text: every text after it
  // that the record cannot hold is refused and told, never the UUID that the relations,
  // the links and the exports name the control by.
  const bool UUIDStored = made.SetParameterString(kParamUUID, PNFC::Tools::CUUID().ToString());
  // The save writes what differs from the loaded values. Loaded from the new object
  // itself, they make the save write every converted value the object does not hold
  // yet, a false or a 0 included; against never-loaded (empty, false) values those
  // would pass for "unchanged" and the object's own default would stay.
  CControlData data;
  data.LoadFromObject(made.GetHandle());
  FillControlData(old, kind, data);
  // The old link points are kept as they are, not as dragged ends: the neighbours they
  // end on are looked up once every new control is drawn.
  data.prevRightLinkEnd = data.rightLinkEnd;
  data.prevBottomLinkEnd = data.bottomLinkEnd;
  std::vector<int32_t> refused = data.SaveToObject(made.GetHandle());
  if (!UUIDStored) refused.insert(refused.begin(), kParamUUID);
  // The settings' save never writes the type: a control's type is fixed once it exists.
  if (!made.SetParameterString(kParamType, data.typeName)) refused.push_back(kParamType);
  if (refused.empty())
    return SConvertedControl{old.GetHandle(), made.GetHandle(), data.rightLinkEnd, data.bottomLinkEnd};

  const TXString control = OldControlWords(old);
  for (const int32_t index : refused) unstored.Add(control, made.GetParameterName(index));
  PNFC::PNObjects::DeleteObjectHandle(made.GetHandle(), 1);
  return std::nullopt;
}

// Deletes the objects, in their order, and forgets them.
void DeleteObjects(std::vector<HostObjectHandle>& objects) {
  for (const HostObjectHandle object : objects) PNFC::PNObjects::DeleteObjectHandle(object, 1);
  objects.clear();
}

// Has Planora regenerate the objects, in one run: the control module reads the layer
// once for all of them. False when the layer did not settle.
bool RegenerateInOneRun(HostObjectHandle layer, const std::vector<HostObjectHandle>& objects) {
  return objects.empty() || RegenerateSettled(layer, objects);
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
  std::vector<SConvertedControl> made;
  bool unreadableTold = false;
  bool someOldControlsStay = false;
  bool someNotMade = false;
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
    const HostObjectHandle newObject = newObjects.Take(at);
    if (newObject == nullptr) {
      unstored.Add(OldControlWords(old), LibraryTexts::kNewControlNotMade);
      someNotMade = true;
      someOldControlsStay = true;
      continue;
    }
    const std::optional<SConvertedControl> control = MakeControl(old, *kind, newObject, unstored);
    // An old control that could not be replaced stays, so nothing of the layout is lost.
    if (!control) {
      someOldControlsStay = true;
      continue;
    }
    made.push_back(*control);
    toDelete.push_back(object);
  }

  // A new control can be refused later only for a neighbour's UUID: without link points
  // to follow, the old objects are deleted before the new controls are drawn, when
  // deleting costs the least.
  if (!HasLinkPointsToFollow(made)) DeleteObjects(toDelete);
  // Regenerating draws each new control and makes its name and ID unique on the layer.
  std::vector<HostObjectHandle> drawn;
  for (const SConvertedControl& control : made) drawn.push_back(control.object);
  bool settled = RegenerateInOneRun(layer_, drawn);

  // Then the old link points find their neighbours among the controls as drawn, the
  // old objects still there to stay for a control that cannot store them.
  const SConvertedRelations relations = SetConvertedRelations(layer_, made, someOldControlsStay);
  // A chain of stranded controls may be long: their old objects leave the list at once.
  std::unordered_set<HostObjectHandle> kept;
  const auto keepOldControl = [&](const SConvertedControl& control) {
    kept.insert(control.old);
    PNFC::PNObjects::DeleteObjectHandle(control.object, 1);
  };
  for (const SRefusedRelations& refused : relations.refused) {
    const SConvertedControl& control = made[refused.control];
    const TXString words = OldControlWords(PNParametricObj(control.old));
    for (const int32_t parameter : refused.parameters)
      unstored.Add(words, PNParametricObj(control.object).GetParameterName(parameter));
    keepOldControl(control);
  }
  // A control whose neighbour stays keeps its old link point on it the same way, for a
  // conversion once the neighbour can be converted; so does one whose link point found
  // no control, which may end on an old control that stays.
  for (const std::size_t at : relations.stranded) {
    const bool unfound = std::binary_search(relations.unfound.begin(), relations.unfound.end(), at);
    unstored.Add(OldControlWords(PNParametricObj(made[at].old)),
                 unfound ? LibraryTexts::kLinkPointOnUnconverted : LibraryTexts::kNeighbourNotConverted);
    keepOldControl(made[at]);
  }
  if (!kept.empty()) std::erase_if(toDelete, [&kept](HostObjectHandle old) { return kept.contains(old); });

  DeleteObjects(toDelete);
  // Regenerating the controls that name a neighbour draws their links.
  settled = RegenerateInOneRun(layer_, relations.related) && settled;
  if (!settled) TellUnsettled(LibraryTexts::kConversionUnsettled);

  if (!unstored.IsEmpty())
    unstored.Tell(LibraryTexts::kConversionUnstored,
                  someNotMade ? LibraryTexts::kConversionNotMadeAdvice : LibraryTexts::kConversionUnstoredAdvice);
}

}  // namespace Formwright
