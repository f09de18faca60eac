// The dialog's life: construction, the modal run and the dispatch of Planora's events.
#include "PNFC/UI/PNDialog.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/PluginSupport/EntryGuard.h"
#include "PNFC/UI/Alerts.h"

namespace PNFC::PNUI {

PNDialog::PNDialog()
    : PNControlsContainer(0),
      controls_(std::make_unique<std::vector<SControlEntry>>()),
      handlers_(std::make_unique<std::vector<IDialogHandler*>>()),
      ddx_(std::make_unique<std::vector<SDDXBinding>>()),
      savedValues_(std::make_unique<std::vector<SSavedValue>>()) {}

// Only wrappers registered as owned are deleted; the others stay with whoever registered them.
PNDialog::~PNDialog() {
  for (const SControlEntry& entry : *controls_)
    if (entry.owned) delete entry.control;
}

long PNDialog::GetControlID() { return controlID_; }

long PNDialog::RunDialogLayout() {
  // CreateDialogLayout has to leave a non-zero controlID_, or the run ends at once with 0.
  if (!CreateDialogLayout()) return 0;
  if (controlID_ == 0) return 0;
  // Cleared before the run so that control events arriving before set-up are dropped by the setUp_
  // check in DispatchHostEvent.
  setUp_ = false;
  if (!HostVerifyLayout(gHostCallback, static_cast<int32_t>(controlID_))) return 0;
  return HostRunLayoutDialog(gHostCallback, static_cast<int32_t>(controlID_), &PNDialog::DialogEventCallback, this);
}

void PN_CDECL PNDialog::DialogEventCallback(int32_t dialogID, int32_t* itemHit, intptr_t data, void* userData) {
  if (userData == nullptr || itemHit == nullptr) return;
  PNDialog* dialog = static_cast<PNDialog*>(userData);
  // Events for any other dialog ID are ignored, so one callback can be handed out with several
  // dialogs as user data.
  if (dialog->GetControlID() != dialogID) return;
  // Nothing may unwind through Planora's frames. A dialog whose event raised is ended
  // as cancelled (its caller stores nothing) and the user is told once; whatever
  // Planora sends it afterwards only closes it.
  if (dialog->failed_) {
    // Set-down still passes through unchanged so Planora can finish closing; every other item
    // becomes Cancel.
    if (*itemHit != kDialogSetDownEvent) *itemHit = static_cast<int32_t>(kCancel);
    dialog->setUp_ = false;
    return;
  }
  try {
    dialog->DispatchHostEvent(itemHit, data);
  } catch (...) {
    dialog->failed_ = true;
    // The target pointed at the unwound event's item hit; clearing it makes later SetItemHit calls
    // write nothing.
    dialog->itemHitTarget_ = nullptr;
    if (*itemHit != kDialogSetDownEvent) *itemHit = static_cast<int32_t>(kCancel);
    PNFC::PluginSupport::AlertOperationFailed();
  }
}

void PNDialog::DispatchHostEvent(int32_t* itemHit, intptr_t data) {
  if (!controls_ || !handlers_ || !ddx_) return;
  // Kept before dispatch because the handlers may rewrite *itemHit through SetItemHit.
  const long hit = *itemHit;
  switch (hit) {
    case kDialogSetupEvent:
      OnInizializeContent();
      // Raised before the update so OnUpdateUI and the handlers already see IsSetUp as true.
      setUp_ = true;
      CloseWithUpdate();
      return;
    case kDialogSetDownEvent:
      OnDialogSetDown();
      for (IDialogHandler* handler : *handlers_) handler->OnHandlerSetDown();
      setUp_ = false;
      return;
    case kDialogHelpEvent: {
      const TXString topic = GetHelpTopic();
      // With an empty topic, or when the host cannot show it, the item hit stays kDialogHelpEvent.
      if (topic.GetLength() > 0 && HostShowHelp(gHostCallback, topic.GetText()))
        *itemHit = static_cast<int32_t>(kDialogHelpHandled);
      return;
    }
    case kOK:
      ExchangeDDX(false);
      itemHitTarget_ = itemHit;
      *itemHit = 0;
      if (unreadableNumbers_.empty()) {
        OnOKPressed();
      } else {
        std::vector<long> controlIDs;
        for (const SUnreadableNumber& number : unreadableNumbers_) controlIDs.push_back(number.controlID);
        OnUnreadableNumbers(controlIDs);
      }
      itemHitTarget_ = nullptr;
      return;
    case kCancel:
      itemHitTarget_ = itemHit;
      *itemHit = 0;
      OnCancelPressed();
      itemHitTarget_ = nullptr;
      return;
    default:
      break;
  }
  if (!setUp_) return;
  ExchangeDDX(false);
  // A negative hit names the same control as its absolute value, e.g. -7 and 7 both reach control
  // 7.
  const long id = hit < 0 ? -hit : hit;
  if (PNControl* control = FindControl(id)) OnControlItemHit(control);
  itemHitTarget_ = itemHit;
  PNDialogEventArgs args(controlID_, hit, data);
  OnPreDispatchEvent(id, args);
  DispatchEvent(id, args);
  // Handlers see the event only when the item hit is still above 2 after dispatch; a negative hit,
  // or one rewritten to 0, kOK or kCancel, skips them.
  if (*itemHit > 2)
    for (IDialogHandler* handler : *handlers_) handler->OnHandlerControlEvent(*itemHit, args);
  itemHitTarget_ = nullptr;
  CloseWithUpdate();
}

// After set-up and after every control event: the dialog's own update, then the
// handlers' verdict on OK (only when there are handlers to give one).
void PNDialog::CloseWithUpdate() {
  OnUpdateUI();
  if (handlers_->empty()) return;
  bool ok = true;
  for (IDialogHandler* handler : *handlers_) {
    handler->OnHandlerUpdateUI();
    // After the first invalid handler the later ones still get their update but are no longer
    // asked.
    if (ok) ok = handler->IsHandlerValid();
  }
  // Reached only with handlers; without them the OK button is left as the dialog's own update set
  // it.
  EnableOKButton(ok);
}

void PNDialog::SetItemHit(int32_t value) {
  // Outside OK, Cancel and a control event the target is null and the call has no effect.
  if (itemHitTarget_ != nullptr) *itemHitTarget_ = value;
}

void PNDialog::OnInizializeContent() {
  // Reset so that, when nothing is loaded, the empty rectangle fails the check below and Planora's
  // placement is kept.
  savedRect_ = SDialogRect{};
  LoadSaveSettings(true);
  // E.g. a saved top 100, left 50, bottom 400, right 350 places the corner at (50, 100) with a
  // size of 300 by 300.
  if (savedRect_.top < savedRect_.bottom && savedRect_.left < savedRect_.right) {
    SetDialogPosition(savedRect_.left, savedRect_.top);
    SetDialogSize(static_cast<short>(savedRect_.right - savedRect_.left),
                  static_cast<short>(savedRect_.bottom - savedRect_.top));
  }
  if (!handlers_) return;
  for (IDialogHandler* handler : *handlers_) handler->OnHandlerSetup();
  OnPrepareContent();
  OnDDXInitialize();
  for (IDialogHandler* handler : *handlers_) handler->OnHandlerDDXReady();
  // Variables go into the controls last, once OnDDXInitialize has registered the bindings.
  ExchangeDDX(true);
}

void PNDialog::OnDialogSetDown() { LoadSaveSettings(false); }

void PNDialog::OnOKPressed() { SetItemHit(static_cast<int32_t>(kOK)); }

void PNDialog::OnCancelPressed() { SetItemHit(static_cast<int32_t>(kCancel)); }

// Writes no item hit, so OK leaves the dialog open for the user to correct the box.
void PNDialog::OnUnreadableNumbers(const std::vector<long>&) {
  ShowCriticalAlert("A number field does not hold a whole number.",
                    "Type a whole number into it, or cancel the dialog. Nothing was stored.");
}

// An empty topic makes the help event go unhandled.
TXString PNDialog::GetHelpTopic() { return TXString(); }
void PNDialog::OnPrepareContent() {}
void PNDialog::OnUpdateUI() {}
void PNDialog::OnControlItemHit(PNControl*) {}
void PNDialog::OnPreDispatchEvent(long, PNDialogEventArgs&) {}
void PNDialog::DispatchEvent(long, PNDialogEventArgs&) {}

void PNDialog::RegisterControl(PNControl* control, bool owned) {
  if (!controls_ || control == nullptr) return;
  // A second wrapper with a registered ID is not stored, so the dialog never deletes it even when
  // it is marked as owned.
  if (FindControl(control->GetControlID()) != nullptr) return;
  controls_->push_back({control, owned});
}

PNControl* PNDialog::FindControl(long controlID) {
  if (!controls_) return nullptr;
  // Entries are never null, because RegisterControl rejects a null wrapper.
  for (const SControlEntry& entry : *controls_)
    if (entry.control->GetControlID() == controlID) return entry.control;
  return nullptr;
}

}  // namespace PNFC::PNUI
