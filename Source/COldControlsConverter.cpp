#include "Source/COldControlsConverter.h"

#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "Source/AlertText.h"
#include "Source/LibraryTexts.h"
#include "Source/OldControlKinds.h"
#include "Source/UnstoredValues.h"

namespace Formwright {

using PNFC::Math::PNPoint2D;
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

// Makes the new control; null when Planora cannot make it, or when it cannot hold every
// converted value (then it is deleted again, and the values it refused are noted).
HostObjectHandle MakeControl(const PNParametricObj& old, const OldControlKind& kind, CUnstoredValues& unstored) {
  PNParametricObj made(kControlObjectKind, old.GetLocation(), 0.0);
  if (made.GetHandle() == nullptr) return nullptr;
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

  std::vector<HostObjectHandle> toDelete;
  std::vector<HostObjectHandle> made;
  bool unreadableTold = false;
  CUnstoredValues unstored;
  for (const HostObjectHandle object : found) {
    const PNParametricObj old(object);
    const TXString kindName = old.GetParametricName();
    if (kindName.CompareNoCase(kOldDialogWindowKind) == 0) {
      // A window whose settings could not be stored stays, with its name, title and texts.
      if (SaveDialogWindow(layer_, old, questions_, unreadableTold)) toDelete.push_back(object);
      continue;
    }
    const OldControlKind* kind = FindOldControlKind(kindName);
    if (kind == nullptr) continue;
    const HostObjectHandle control = MakeControl(old, *kind, unstored);
    // An old control that could not be replaced stays, so nothing of the layout is lost.
    if (control == nullptr) continue;
    made.push_back(control);
    toDelete.push_back(object);
  }

  for (const HostObjectHandle object : toDelete) PNFC::PNObjects::DeleteObjectHandle(object, 1);
  // Regenerating gives each new control its UUID and a name and ID unique on the layer.
  // One run: the control module reads the layer once for all of them.
  {
    CRegenerationRun run;
    for (const HostObjectHandle object : made) run.Regenerate(object);
  }

  if (!unstored.IsEmpty()) unstored.Tell(LibraryTexts::kConversionUnstored, LibraryTexts::kConversionUnstoredAdvice);
}

}  // namespace Formwright
