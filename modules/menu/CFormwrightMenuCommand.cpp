/*
 * Turns a chosen menu item into a library routine run by name, or into the alert test dialog.
 * RoutineOfItem maps items 1 to 8 onto the routine table and answers null for any other item. Init
 * and Terminate register and unregister the selection-changed notification. OnNotification acts
 * only when the active layer holds layout data and something is selected. With several objects
 * selected, every one that is not a control is deselected. With one selected, a link is replaced
 * by the control whose UUID matches the link's source UUID. Either way the whole drawing is then
 * invalidated, redrawn and updated.
 */
#include "modules/menu/CFormwrightMenuCommand.h"

#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/Objects/LinkObject.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/PluginSupport/LibraryRoutineCall.h"
#include "PNFC/PluginSupport/MenuEntry.h"
#include "modules/menu/CAlrtDlgsTestDlg.h"

using PNFC::PNObjects::PNObject;
using PNFC::PNObjects::PNParametricObj;

namespace {

// The menu's own messages.
constexpr int32_t kMenuMessages = 11001;
constexpr int32_t kRoutineNotRunText = 1;
constexpr int32_t kRoutineNotRunAdvice = 2;

// Items 1 to 8, in menu order.
constexpr const char* kItemRoutines[] = {
    "FW_ExportTestScript", "FW_ShowLayoutProps", "FW_ResetElements", "FW_AutomaticArrange",
    "FW_ShowCPPCtrlIDs",   "FW_ConvertOldFW",    "FW_ImportLayout",  "FW_ExportLayout",
};
// Derived from the table, so eight names give 8. Item 9 is checked only after RoutineOfItem
// answers null, so a ninth routine name would hide the alert test.
constexpr int16_t kItemCount = static_cast<int16_t>(sizeof(kItemRoutines) / sizeof(kItemRoutines[0]));
// The last item opens the alert test.
constexpr int16_t kAlertTestItem = 9;

// The whole drawing, invalidated, redrawn and updated after the selection changed.
void RedrawEverything(const std::vector<PNObject>& deselect) {
  Planora::HostRect everything = PNFC::Math::InvertedMaximalRect();
  // The invalidation comes before the deselection, and the redraw and the update come after it,
  // all over the same rectangle.
  HostInvalidateRect(gHostCallback, &everything);
  for (PNObject object : deselect) object.SetSelected(false);
  HostRedrawRect(gHostCallback, &everything);
  HostUpdateRect(gHostCallback, &everything, 1);
}

}  // namespace

CFormwrightMenuCommand::~CFormwrightMenuCommand() = default;

void CFormwrightMenuCommand::Init() { RegisterNotification(kSelectionChangedMessage); }

void CFormwrightMenuCommand::Terminate() { UnregisterNotification(kSelectionChangedMessage); }

TXString CFormwrightMenuCommand::GetHelpTopic() { return TXString("-none-"); }

const char* CFormwrightMenuCommand::RoutineOfItem(int16_t item) {
  // Item 1 maps to index 0. Items 0, negative items and items above kItemCount answer null.
  return item >= 1 && item <= kItemCount ? kItemRoutines[item - 1] : nullptr;
}

void CFormwrightMenuCommand::Execute() {
  const int16_t item = GetChosenItem();
  if (const char* routine = RoutineOfItem(item)) {
    RunRoutine(routine);
  } else if (item == kAlertTestItem) {
    CAlrtDlgsTestDlg dialog;
    dialog.RunDialogLayout();
  }
}

void CFormwrightMenuCommand::RunRoutine(const char* routineName) {
  PNFC::PluginSupport::PNPluginLibraryArgTable arguments;
  PNFC::PluginSupport::RunLibraryRoutineOrTell(routineName, arguments, TXString(kMenuMessages, kRoutineNotRunText),
                                               TXString(kMenuMessages, kRoutineNotRunAdvice));
}

void CFormwrightMenuCommand::OnNotification(int32_t message) {
  if (message != kSelectionChangedMessage) return;
  // Without layout data on the active layer the selection is left as Planora made it.
  if (!Formwright::CLayoutData::HasLayoutData(PNFC::PNObjects::GetActiveLayer())) return;
  const HostObjectHandle first = PNFC::PNObjects::GetFirstSelectedObject();
  if (first == nullptr) return;
  // Two or more selected objects take the first branch, and exactly one takes the second.
  if (PNFC::PNObjects::GetNextSelectedObject(first) != nullptr)
    DeselectNonControls(first);
  else
    SelectLinkedControl(first);
}

void CFormwrightMenuCommand::DeselectNonControls(HostObjectHandle first) {
  std::vector<PNObject> others;
  PNFC::PNObjects::PNObjectIterator selected(first);
  // The walk starts with the first selected object itself, before NextSelected moves on.
  for (HostObjectHandle at = first; at != nullptr; at = selected.NextSelected())
    if (!PNParametricObj::IsParametricObject(at, Formwright::kControlObjectKind)) others.emplace_back(at);
  RedrawEverything(others);
}

void CFormwrightMenuCommand::SelectLinkedControl(HostObjectHandle object) {
  const HostObjectHandle layer = PNFC::PNObjects::GetActiveLayer();
  if (!PNParametricObj::IsParametricObject(object, Formwright::kLinkObjectKind) ||
      !PNFC::PNObjects::PNLayerObj::IsLayer(layer))
    return;
  // Everything is deselected first, so when no control matches the source UUID nothing stays
  // selected, not even the link.
  PNFC::PNObjects::DeselectAllObjects();
  const TXString source = PNParametricObj(object).GetParameterString(Formwright::kLinkParamSourceUUID);
  // Walks the layer's members in order. The first control whose UUID matches is selected, and the
  // search stops there.
  for (HostObjectHandle at = PNFC::PNObjects::PNLayerObj(layer).GetFirstMember(); at != nullptr;
       at = HostNextObject(gHostCallback, at)) {
    if (!PNParametricObj::IsParametricObject(at, Formwright::kControlObjectKind)) continue;
    if (Formwright::IsSameUUID(PNParametricObj(at).GetParameterString(Formwright::kParamUUID), source)) {
      PNObject(at).SetSelected(true);
      break;
    }
  }
  // The list is empty because the deselection above has already been done; only the invalidate,
  // redraw and update remain.
  RedrawEverything({});
}

PNFC::PluginSupport::PNPluginMenuApp* CreateMenuApp() {
  return PNFC::PluginSupport::NewMenuApp<CFormwrightMenuCommand>();
}
