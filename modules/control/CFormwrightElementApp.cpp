#include "modules/control/CFormwrightElementApp.h"

#include <cstdlib>
#include <new>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Objects/CFWControlObj.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "Formwright/UI/ControlSettingsButtons.h"
#include "Formwright/UI/DialogAlerts.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Host/ScopedUpdatesOff.h"
#include "PNFC/Objects/PNException.h"
#include "PNFC/Objects/PNObject.h"
#include "modules/control/ControlDrawing.h"

namespace {

// The kind's property display: properties 1 and 3 switched on, then 8 through 872,
// and property 12 naming the two buttons that event 35 reports as 1 and 2.
constexpr int32_t kAnswerPropertiesRefused = -2;
constexpr int32_t kButtonNamesList = 12000;
constexpr int32_t kCommonSettingsButtonEntry = 1;
constexpr int32_t kControlSettingsButtonEntry = 3;
constexpr int32_t kButtonsProperty = 12;
constexpr int32_t kCommonSettingsButton = 1;
constexpr int32_t kControlSettingsButton = 2;

// Object variable 800, set on every regeneration.
constexpr int32_t kRegenerationVariable = 800;

void SetBooleanVariable(HostObjectHandle object, int32_t variable, bool value) {
  Planora::Services::HostVariableBlock block{};
  block.value[0] = value ? 1 : 0;
  block.kind = 0;
  HostSetObjectVariable(gHostCallback, object, variable, &block);
}

// Kept between the module's calls: the layer index of a run of regenerations.
Formwright::CRegenerationRunIndex& RegenerationRun() {
  static Formwright::CRegenerationRunIndex run;
  return run;
}

void SetButtonName(int32_t objectId, int32_t button, int32_t entry) {
  const TXString name(kButtonNamesList, entry);
  HostSetObjectPropertyString(gHostCallback, objectId, kButtonsProperty, button, name.GetCountedString(), 0);
}

}  // namespace

CFormwrightElementApp::CFormwrightElementApp(HostObjectHandle object) : PNPluginParametricApp(object) {}

CFormwrightElementApp::~CFormwrightElementApp() = default;

int32_t CFormwrightElementApp::OnRecalculate() {
  const HostObjectHandle object = GetObject().GetHandle();
  SetBooleanVariable(object, kRegenerationVariable, true);
  Formwright::CRegenerationRunIndex::Regeneration regeneration(RegenerationRun(), object);
  // A regeneration that raises must not leave Planora's updates off.
  PNFC::Host::ScopedUpdatesOff updatesOff;
  Formwright::CFWControlObj control(object, regeneration.GetIndex());
  control.Load();
  bool drawn = false;
  try {
    drawn = control.DrawControl();
  } catch (const PNFC::PNException&) {
    // A preview that Planora could not make is marked like a control without one.
    drawn = false;
  }
  // A preview that failed part-way leaves nothing of itself: the placeholder stands alone.
  if (!drawn) {
    Formwright::RemovePartialPreview(object);
    Formwright::DrawPlaceholder();
  }
  control.Save();
  updatesOff.TurnBackOn();
  if (const Formwright::CControlData* data = control.GetControlData()) data->SaveLinkEnds(object);
  regeneration.Finish();
  return 0;
}

int32_t CFormwrightElementApp::OnInitProperties(intptr_t argument) {
  const auto objectId = static_cast<int32_t>(argument);
  int32_t answer = kAnswerPropertiesRefused;
  if (HostSetObjectProperty(gHostCallback, objectId, 1, 1) && HostSetObjectProperty(gHostCallback, objectId, 3, 1))
    answer = 0;
  if (!HostSelector872(gHostCallback, objectId, 8, 1)) return answer;
  HostSelector896(gHostCallback, objectId);
  SetButtonName(objectId, kCommonSettingsButton, kCommonSettingsButtonEntry);
  SetButtonName(objectId, kControlSettingsButton, kControlSettingsButtonEntry);
  return answer;
}

int32_t CFormwrightElementApp::OnEvent7() { return 0; }

int32_t CFormwrightElementApp::OnUIButtonHit(intptr_t argument) {
  const HostObjectHandle object = GetObject().GetHandle();
  bool settled = false;
  {
    // The control's layer as it stands before anything is loaded: what its normalising
    // and its regeneration change of the others (an ID typed that another control holds
    // moves theirs up) is settled in the run.
    Formwright::CRegenerationRun run(PNFC::PNObjects::PNObject(object).GetParentLayer());
    Formwright::CFWControlObj control(object);
    control.Load();
    // Button 1: the settings every control has; button 2: the control's own. Whatever
    // the dialogs did, the control is saved and regenerated.
    if (argument == kCommonSettingsButton)
      Formwright::UI::ShowCommonSettings(control);
    else if (argument == kControlSettingsButton)
      Formwright::UI::ShowControlSettings(control);
    control.Save();
    // What the user confirmed and Planora would not store is not dropped without a word.
    Formwright::UI::TellUnstoredSettings(control);
    run.Regenerate(object);
    settled = run.Settle();
  }
  if (!settled) Formwright::UI::AlertSettingsUnsettled();
  return 0;
}

intptr_t CFormwrightElementApp::GetUserData() { return 0; }

void CFormwrightElementApp::SetUserData(intptr_t /*value*/) {}

PNFC::PluginSupport::PNPluginParametricApp* CreateParametricApp(HostObjectHandle object) {
  void* memory = std::malloc(sizeof(CFormwrightElementApp));
  if (memory == nullptr) return nullptr;
  try {
    return new (memory) CFormwrightElementApp(object);
  } catch (...) {
    std::free(memory);
    throw;
  }
}
