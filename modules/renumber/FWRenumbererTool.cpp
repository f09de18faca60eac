#include "modules/renumber/FWRenumbererTool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <vector>

#include "Formwright/ControlData/ControlIDCeiling.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/NumberedRegeneration.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "Formwright/Objects/UnsettledLayoutTexts.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Host/HostToolServices.h"
#include "PNFC/Host/ScopedUpdatesOff.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/PluginSupport/LibraryRoutineCall.h"
#include "PNFC/PluginSupport/PNPluginLibraryArgTable.h"
#include "PNFC/UI/Alerts.h"
#include "modules/renumber/LiveObjects.h"
#include "modules/renumber/PositionOrder.h"
#include "modules/renumber/RunningMessage.h"

using PNFC::PluginSupport::PNPluginLibraryArgTable;

static_assert(RenumberToolData::kFirstControlId == static_cast<int32_t>(Formwright::kSmallestControlID));

namespace {

// The module's string list and its entries.
constexpr int32_t kTextsList = 15000;
constexpr int32_t kTextRunningAutomatic = 1;
constexpr int32_t kTextRunningClick = 2;
constexpr int32_t kTextCompletedAutomatic = 5;
constexpr int32_t kTextCompletedClick = 6;
constexpr int32_t kTextClicksSkipped = 7;
constexpr int32_t kTextOthersRenumbered = 8;
constexpr int32_t kTextNoneRenumbered = 9;
constexpr int32_t kTextRoutineNotRun = 10;
constexpr int32_t kTextRoutineNotRunAdvice = 11;
constexpr int32_t kTextNoIdLeftAutomatic = 12;
constexpr int32_t kTextNoIdLeftClick = 13;
constexpr int32_t kTextNotRenumbered = 14;
constexpr int32_t kTextNotRenumberedAdvice = 15;
constexpr int32_t kTextClickUnsettled = 16;
constexpr int32_t kTextTooManyControls = 17;
constexpr int32_t kTextTooManyControlsAdvice = 18;

// Icons of the two modes, and the buttons of the mode bar.
constexpr int32_t kIconAutomatic = 12000;
constexpr int32_t kIconClick = 12001;
constexpr int32_t kButtonResetElements = 13002;
constexpr int32_t kButtonLayoutProperties = 13003;
constexpr int32_t kButtonPreviousId = 12003;
constexpr int32_t kButtonNextId = 12002;

// Cursors: the automatic mode's, and click mode's over a control it can take or over anything else.
constexpr int32_t kCursorAutomatic = 103;
constexpr int32_t kCursorEligible = 154;
constexpr int32_t kCursorOther = 147;

constexpr int32_t kItemDisabled = 0;
constexpr int32_t kItemEnabled = 1;

HostObjectHandle ObjectUnderCursor() {
  HostObjectHandle object = nullptr;
  int32_t further1 = 0;
  int32_t further2 = 0;
  HostGetObjectUnderCursor(gHostCallback, &object, &further1, &further2);
  return object;
}

// The library's routines tell the user themselves when something goes wrong in them;
// when no loaded library binds the routine, the tool says so, as the layout menu does.
bool RunLibraryRoutine(const char* name, PNPluginLibraryArgTable& arguments) {
  return PNFC::PluginSupport::RunLibraryRoutineOrTell(name, arguments, TXString(kTextsList, kTextRoutineNotRun),
                                                      TXString(kTextsList, kTextRoutineNotRunAdvice));
}

// Whether the controls numbered from the first ID all get an ID a control can take;
// when not, the user is told how many there are, from which ID, and how far to lower
// the next ID (nothing to say when no first ID would leave room for them all).
bool IdsLeftOrTell(int32_t firstId, std::size_t controls) {
  if (Formwright::ControlIDsLeftFor(firstId, controls)) return true;
  const auto count = static_cast<int32_t>(std::min<std::size_t>(controls, INT32_MAX));
  const uint32_t highestFirstId = Formwright::LastFirstControlIDFor(controls);
  const TXString advice = highestFirstId != 0 ? FormatRunningMessage(TXString(kTextsList, kTextTooManyControlsAdvice),
                                                                     static_cast<int32_t>(highestFirstId))
                                              : TXString();
  PNFC::PNUI::ShowInformationAlert(FormatWithTwoNumbers(TXString(kTextsList, kTextTooManyControls), count, firstId),
                                   advice, false);
  return false;
}

// Every control of the active layer, where it lies: its placement's offset, and bounds
// running from there by its drawn width to the right and its drawn height downwards.
std::vector<PickedControl> ControlsOfActiveLayer() {
  std::vector<PickedControl> controls;
  const HostObjectHandle layer = HostGetActiveLayer(gHostCallback);
  if (!PNFC::PNObjects::PNLayerObj::IsLayer(layer)) return controls;
  PNFC::PNObjects::PNObjectIterator member = PNFC::PNObjects::PNLayerObj(layer).GetMemberIterator();
  for (HostObjectHandle object = member.GetCurrent(); object != nullptr; object = ++member) {
    if (!IsControl(object)) continue;
    const PNFC::PNObjects::PNParametricObj control(object);
    PNFC::Math::PNTransformMatrix placement;
    control.GetEntityMatrix(placement);
    PickedControl pick;
    pick.object = object;
    pick.control = true;
    pick.location.Set(placement.GetOffset().x, placement.GetOffset().y);
    pick.bounds.Set(pick.location, control.GetParameterLong(Formwright::kParamDrawWidth),
                    -static_cast<double>(control.GetParameterLong(Formwright::kParamDrawHeight)));
    controls.push_back(pick);
  }
  return controls;
}

}  // namespace

PNFC::PluginSupport::PNPluginToolApp* CreateToolApp() {
  void* memory = std::malloc(sizeof(CFWRenumbererToolApp));
  return memory != nullptr ? new (memory) CFWRenumbererToolApp() : nullptr;
}

void CFWRenumbererToolApp::Terminate() {
  RenumberToolData::Dispose(data_);
  data_ = nullptr;
}

intptr_t CFWRenumbererToolApp::GetUserData() { return reinterpret_cast<intptr_t>(data_); }

void CFWRenumbererToolApp::SetUserData(intptr_t data) {
  data_ = data != 0 ? reinterpret_cast<RenumberToolData*>(data) : RenumberToolData::Make();
}

TXString CFWRenumbererToolApp::GetHelpTopic() { return TXString("-none-"); }

int32_t CFWRenumbererToolApp::CurrentMode() { return GetActionData()->GetModeValue(kItemModeGroup); }

// Beyond the last ID the message says what the tool cannot give, never an ID it would not.
void CFWRenumbererToolApp::ShowRunningMessage(int32_t mode) {
  if (data_ == nullptr) return;
  const bool noIdLeft = !Formwright::IsWithinControlIDCeiling(data_->nextId);
  const bool automatic = mode == RenumberToolData::kModeAutomatic;
  const TXString format(kTextsList, noIdLeft ? (automatic ? kTextNoIdLeftAutomatic : kTextNoIdLeftClick)
                                             : (automatic ? kTextRunningAutomatic : kTextRunningClick));
  GetActionData()->SetMessageText(FormatRunningMessage(format, data_->nextId));
}

bool CFWRenumbererToolApp::SetupModeBar(bool restoring, PNFC::PluginSupport::IToolModeBarInitProvider& provider) {
  provider.AddModeGroup(kItemModeGroup, 2, kIconAutomatic, kIconClick, 0, 0, 0, 0);
  provider.AddButton(kButtonResetElements);
  provider.AddButton(kButtonLayoutProperties);
  provider.AddButton(kButtonPreviousId);
  provider.AddButton(kButtonNextId);
  if (restoring) {
    if (data_ != nullptr) {
      provider.SetModeValue(kItemModeGroup, data_->mode);
      if (data_->mode == RenumberToolData::kModeAutomatic || data_->mode == RenumberToolData::kModeClick)
        ShowRunningMessage(data_->mode);
    }
  } else {
    GetActionData()->SetItemState(kItemPreviousId, kItemDisabled);
    GetActionData()->SetItemState(kItemNextId, kItemEnabled);
    ShowRunningMessage(RenumberToolData::kModeAutomatic);
  }
  return true;
}

void CFWRenumbererToolApp::OnToolMessage4(bool saving, PNFC::PluginSupport::IToolModeBarInitProvider& provider) {
  if (saving && data_ != nullptr) data_->mode = provider.GetModeValue(kItemModeGroup);
}

bool CFWRenumbererToolApp::IsEligibleControl(HostObjectHandle object) const {
  if (object == nullptr || !IsControl(object)) return false;
  return data_ == nullptr || !data_->picks.HoldsObject(object);
}

int32_t CFWRenumbererToolApp::GetCursor() {
  if (CurrentMode() == RenumberToolData::kModeAutomatic) return kCursorAutomatic;
  return IsEligibleControl(ObjectUnderCursor()) ? kCursorEligible : kCursorOther;
}

int32_t CFWRenumbererToolApp::GetStatus(PNFC::PluginSupport::IToolStatusProvider& provider) {
  return CurrentMode() == RenumberToolData::kModeAutomatic ? provider.Selector644() : provider.Selector649();
}

// Every click uses up one ID, whatever it hit, so a click beside the controls leaves
// a gap in the numbering and a control clicked again takes a later ID.
void CFWRenumbererToolApp::OnMouseDown() {
  if (data_ == nullptr || CurrentMode() == RenumberToolData::kModeAutomatic) return;
  const HostObjectHandle object = ObjectUnderCursor();
  const bool eligible = IsEligibleControl(object);
  PickedControl pick;
  pick.id = data_->nextId;
  pick.object = object;
  pick.control = object != nullptr && IsControl(object);
  // Without memory for the pick, or past the last ID, the click is refused, like a click
  // on nothing usable: the ID stays for the next one.
  const bool picked = Formwright::IsWithinControlIDCeiling(data_->nextId) && data_->picks.Append(pick);
  if (picked) ++data_->nextId;
  if (!picked || !eligible) HostSelector629(gHostCallback);
  ShowRunningMessage(RenumberToolData::kModeClick);
}

void CFWRenumbererToolApp::OnUndo(bool all) {
  if (data_ == nullptr) return;
  if (all) {
    data_->picks.Clear();
    data_->nextId = RenumberToolData::kFirstControlId;
  } else if (!data_->picks.Empty()) {
    data_->picks.RemoveLast();
    // Never below the first ID a control may take: the library would raise such IDs
    // one by one as it regenerates the controls, and the order would be lost.
    if (data_->nextId > RenumberToolData::kFirstControlId) --data_->nextId;
  }
  ShowRunningMessage(CurrentMode());
  // The next ID came down: the step-down button shows what it can still do.
  UpdateStepButtons();
}

void CFWRenumbererToolApp::Draw(PNFC::PluginSupport::IToolDrawProvider& provider) { provider.Selector650(); }

void CFWRenumbererToolApp::Complete() {
  if (CurrentMode() == RenumberToolData::kModeAutomatic) {
    const int32_t nextId = data_ != nullptr ? data_->nextId : RenumberToolData::kFirstControlId;
    // Clicks may have taken the next ID past the last: the routine would read it cut to
    // 16 bits and number from another ID than the message named. Nothing changes, the
    // picks included.
    if (!Formwright::IsWithinControlIDCeiling(nextId)) {
      PNFC::PNUI::ShowInformationAlert(TXString(kTextsList, kTextNotRenumbered),
                                       TXString(kTextsList, kTextNotRenumberedAdvice), false);
      return;
    }
    // The routine numbers the controls its tree reaches, from 4 at the least: never
    // more than the layer holds. Were there fewer IDs left than controls, it would give
    // IDs the exports refuse; nothing changes, the picks included.
    const int32_t firstId = std::max(nextId, RenumberToolData::kFirstControlId);
    if (!IdsLeftOrTell(firstId, ActiveLayerControls().Count())) return;
    PNPluginLibraryArgTable arguments;
    // The routine takes a 16-bit ID, which holds every ID up to the last.
    arguments.GetArgument(0).SetShort(static_cast<int16_t>(static_cast<uint16_t>(nextId & 0xFFFF)));
    if (RunLibraryRoutine("FW_AutomaticRenumber", arguments))
      PNFC::PNUI::ShowInformationAlert(TXString(kTextsList, kTextCompletedAutomatic), TXString(), false);
  } else {
    ShowClickCompletion(ApplyPickedIDs());
  }
  if (data_ != nullptr) data_->picks.Clear();
}

// The user is told of clicked controls that were left alone: how many, or that none
// of them was renumbered.
void CFWRenumbererToolApp::ShowClickCompletion(const AppliedIDs& applied) {
  if (!applied.settled)
    PNFC::PNUI::ShowInformationAlert(TXString(kTextsList, kTextClickUnsettled),
                                     TXString(Formwright::UnsettledLayoutTexts::kAdvice), false);
  if (applied.skipped == 0) {
    PNFC::PNUI::ShowInformationAlert(TXString(kTextsList, kTextCompletedClick), TXString(), false);
  } else if (applied.written == 0) {
    PNFC::PNUI::ShowInformationAlert(TXString(kTextsList, kTextNoneRenumbered), TXString(), false);
  } else {
    TXString count;
    count.Format("%lu.", static_cast<unsigned long>(applied.skipped));
    PNFC::PNUI::ShowInformationAlert(TXString(kTextsList, kTextClicksSkipped) + count,
                                     TXString(kTextsList, kTextOthersRenumbered), false);
  }
}

AppliedIDs CFWRenumbererToolApp::ApplyPickedIDs() {
  return data_ != nullptr ? ApplyIDs(data_->picks.Items()) : AppliedIDs{};
}

void CFWRenumbererToolApp::RenumberByPosition() {
  if (data_ == nullptr) return;
  std::vector<PickedControl> controls = ControlsOfActiveLayer();
  if (!IdsLeftOrTell(data_->nextId, controls.size())) return;
  OrderByPosition(controls);
  int32_t id = data_->nextId;
  for (PickedControl& control : controls) control.id = id++;
  ApplyIDs(controls);
}

// Objects can be deleted between a click and the completion, another layer made active,
// and regenerating one pick can delete another (a control's links). So each object is
// looked for on the active layer before it is written and again before it is reset,
// never used through a dead handle: the controls once for all (a control's
// regeneration deletes only link objects), and again after any other pick's reset,
// whose module may delete anything; that pick right before its reset.
//
// The IDs are written and the picks regenerated as every routine that numbers controls
// does (NumberedRegeneration.h): each clicked control keeps the ID its click took, and
// the controls not clicked make way.
AppliedIDs CFWRenumbererToolApp::ApplyIDs(std::span<const PickedControl> picks) {
  AppliedIDs applied;
  ActiveLayerControls controls;
  std::vector<Formwright::SNumberedObject> numbered;
  numbered.reserve(picks.size());
  for (const PickedControl& pick : picks) numbered.push_back({pick.object, pick.id});
  {
    const PNFC::Host::ScopedUpdatesOff updatesOff;
    for (const PickedControl& pick : picks) {
      if (controls.Holds(pick.object)) {
        PNFC::PNObjects::PNParametricObj(pick.object).SetParameterLong(Formwright::kParamCtrlID, pick.id);
        ++applied.written;
      } else if (pick.control) {
        ++applied.skipped;
      }
    }
  }
  // The controls in one run, so that the control module reads the layer once for all of
  // them. Another object's regeneration may write the layer behind the run's back: the
  // run settles the layer and ends before it, and the next control begins another.
  std::optional<Formwright::CRegenerationRun> run;
  const auto endRun = [&run, &applied] {
    if (!run) return;
    applied.settled = run->Settle() && applied.settled;
    run.reset();
  };
  for (const std::size_t place : Formwright::InRegenerationOrder(numbered)) {
    const Formwright::SNumberedObject& pick = numbered[place];
    if (controls.Holds(pick.object)) {
      if (!run) run.emplace(HostGetActiveLayer(gHostCallback));
      Formwright::RegenerateNumbered(*run, pick);
    } else if (IsOnActiveLayer(pick.object)) {
      endRun();
      HostResetObject(gHostCallback, pick.object);
      controls = ActiveLayerControls();
    }
  }
  endRun();
  return applied;
}

void CFWRenumbererToolApp::OnModeBarEvent(int32_t item, int32_t value, int32_t /*valueHigh*/) {
  switch (item) {
    case kItemModeGroup:
      if (value == RenumberToolData::kModeAutomatic || value == RenumberToolData::kModeClick) ShowRunningMessage(value);
      break;
    case kItemResetElements: {
      PNPluginLibraryArgTable arguments;
      RunLibraryRoutine("FW_ResetElements", arguments);
      break;
    }
    case kItemLayoutProperties: {
      PNPluginLibraryArgTable arguments;
      RunLibraryRoutine("FW_ShowLayoutProps", arguments);
      break;
    }
    // Never below the first ID a control may take, whatever state the button shows: a
    // click would take an ID that the control's regeneration raises.
    case kItemPreviousId:
      if (data_ != nullptr && data_->nextId > RenumberToolData::kFirstControlId) --data_->nextId;
      ShowRunningMessage(CurrentMode());
      break;
    case kItemNextId:
      if (data_ != nullptr && Formwright::IsWithinControlIDCeiling(int64_t{data_->nextId} + 1)) ++data_->nextId;
      ShowRunningMessage(CurrentMode());
      break;
    default:
      break;
  }
  UpdateStepButtons();
}

// The next ID can be stepped down to 4 and, once a control is picked, to one below the
// last pick's ID: the step stays possible while the last pick's ID is at most the next ID.
void CFWRenumbererToolApp::UpdateStepButtons() {
  bool previousEnabled = false;
  if (data_ != nullptr) {
    const auto next = static_cast<uint32_t>(data_->nextId);
    previousEnabled = next > static_cast<uint32_t>(RenumberToolData::kFirstControlId) &&
                      (data_->picks.Empty() || static_cast<uint32_t>(data_->picks.Last().id) < next + 1);
  }
  GetActionData()->SetItemState(kItemPreviousId, previousEnabled ? kItemEnabled : kItemDisabled);
  // And stepped up to the last ID a control may take.
  const bool nextEnabled = data_ == nullptr || Formwright::IsWithinControlIDCeiling(int64_t{data_->nextId} + 1);
  GetActionData()->SetItemState(kItemNextId, nextEnabled ? kItemEnabled : kItemDisabled);
}
