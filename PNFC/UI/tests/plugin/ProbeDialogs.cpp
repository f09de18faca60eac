/*
 * Provides the dialogs that the probe library runs. TracedDialog overrides the framework's hooks
 * so that each one adds a word to trace_ and then, in most cases, calls the PNDialog step, so a
 * scenario can read the order of calls. ProtocolDialog, ListsDialog and ExchangeDialog add DDX
 * bindings and event handlers, and RaisingDialog throws from its dispatch. After a run, the probe
 * reads the bound members and the trace.
 */
#include "PNFC/UI/tests/plugin/ProbeDialogs.h"

#include <new>
#include <utility>
#include <vector>

#include "PNFC/UI/Alerts.h"
#include "PNFC/UI/CStandardEditTextBoxDlg.h"

namespace dialogprobe {

using PNFC::PNUI::CStandardEditTextBoxDlg;
using PNFC::PNUI::kOK;

// ---- TracedDialog -------------------------------------------------------------------

void TracedDialog::Note(const char* what) {
  // A space goes only between words, so Note("init") followed by Note("in") gives "init in".
  if (trace_.GetLength() > 0) trace_.Append(" ");
  trace_.Append(what);
}

void TracedDialog::OnInizializeContent() {
  // The word is noted before the base runs, so it comes ahead of anything the base step records.
  Note("init");
  PNDialog::OnInizializeContent();
}

void TracedDialog::ExchangeDDX(bool toControls) {
  // "in" marks an exchange to the controls and "out" marks one back to the variables.
  Note(toControls ? "in" : "out");
  PNDialog::ExchangeDDX(toControls);
}

void TracedDialog::OnControlItemHit(PNFC::PNUI::PNControl* control) {
  TXString note;
  // A hit on control 7 notes "hit7", and the PNDialog hook is not called.
  note.Format("hit%ld", control->GetControlID());
  Note(note.GetText());
}

void TracedDialog::OnPreDispatchEvent(long controlID, PNDialogEventArgs& eventArgs) {
  TXString note;
  // A negative hit on item 4 notes "event4-".
  note.Format("event%ld%s", controlID, eventArgs.IsNegative() ? "-" : "");
  Note(note.GetText());
}

void TracedDialog::OnOKPressed() {
  // When CanClose says no, the base is not called, so the dialog stays open.
  if (!CanClose()) {
    Note("refused");
    return;
  }
  Note("ok");
  PNDialog::OnOKPressed();
}

void TracedDialog::OnCancelPressed() {
  Note("cancel");
  PNDialog::OnCancelPressed();
}

// The layout still exists during the set-down: its title can be read.
void TracedDialog::OnDialogSetDown() {
  TXString note("setdown:");
  // A dialog titled "X" notes "setdown:X".
  note.Append(GetTitle().GetText());
  Note(note.GetText());
  PNDialog::OnDialogSetDown();
}

// ---- ProtocolDialog -----------------------------------------------------------------

namespace protocol {
// These are the item numbers in the layout that ProtocolDialog runs.
constexpr long kName = 4;
constexpr long kEnabled = 5;
constexpr long kCount = 6;
constexpr long kAskName = 7;
constexpr long kAskQuestion = 8;
constexpr long kAnswer = 9;
}  // namespace protocol

void ProtocolDialog::OnDDXInitialize() {
  Note("ddx");
  // false selects the short text form for the name.
  AddDDX_EditText(protocol::kName, &name_, false);
  AddDDX_CheckButton(protocol::kEnabled, &enabled_);
  AddDDX_EditInteger(protocol::kCount, &count_);
}

// Items 7, 8 and 4 have handlers; events from any other item reach none of these.
EVENT_DISPATCH_MAP_BEGIN(ProtocolDialog);
ADD_DISPATCH_EVENT(protocol::kAskName, OnAskName);
ADD_DISPATCH_EVENT(protocol::kAskQuestion, OnAskQuestion);
ADD_DISPATCH_EVENT(protocol::kName, OnNameTyped);
EVENT_DISPATCH_MAP_END;

void ProtocolDialog::OnNameTyped(long, PNDialogEventArgs&) { Note("typed"); }

// A nested dialog inside an event of this one.
void ProtocolDialog::OnAskName(long, PNDialogEventArgs&) {
  // The prompt starts with the current name.
  CStandardEditTextBoxDlg prompt("Name", "Name:", name_, "OK", "Cancel");
  const long answer = prompt.RunDialogLayout();
  TXString note;
  // For example, an answer of 1 notes "nested1".
  note.Format("nested%ld", answer);
  Note(note.GetText());
  if (answer != kOK) return;
  // The new name is pushed back to the field because a later exchange from the controls would
  // otherwise bring the old text back.
  name_ = prompt.GetText();
  ExchangeDDX(true);
}

// An alert inside an event.
void ProtocolDialog::OnAskQuestion(long, PNDialogEventArgs&) {
  const int16_t answer =
      PNFC::PNUI::ShowQuestionAlert("Keep the name?", "", PNFC::PNUI::kAlertButtonOK, "", "", "", "");
  TXString text;
  text.Format("answer %d", answer);
  GetStaticTextCtrlByID(protocol::kAnswer)->SetControlText(text);
}

bool ProtocolDialog::CanClose() {
  // A negative count shows an alert and returns false, so OnOKPressed notes "refused".
  if (count_ >= 0) return true;
  PNFC::PNUI::ShowCriticalAlert("The count must not be negative.", "");
  return false;
}

// ---- RaisingDialog ------------------------------------------------------------------

void RaisingDialog::DispatchEvent(long controlID, PNDialogEventArgs&) {
  // Only item 7 throws; every other event is ignored here, so the dispatch map is never consulted.
  if (controlID == protocol::kAskName) throw std::bad_alloc();
}

// ---- ListsDialog --------------------------------------------------------------------

namespace lists {
// These are the item numbers in the layout that ListsDialog runs.
constexpr long kSize = 4;
constexpr long kPick = 5;
constexpr long kBrowser = 6;
constexpr long kAdd = 7;
constexpr long kDelete = 8;
constexpr long kMoveUp = 9;
constexpr long kSeen = 10;
}  // namespace lists

void ListsDialog::OnInizializeContent() {
  // The base runs first, so "init" is noted before the lists are filled.
  TracedDialog::OnInizializeContent();
  PNFC::PNUI::PNPullDownMenuCtrl* size = GetPullDownMenuCtrlByID(lists::kSize);
  for (const char* text : {"Small", "Medium", "Large"}) size->AddItem(text);
  PNFC::PNUI::PNListBoxCtrl* pick = GetListBoxCtrlByID(lists::kPick);
  for (const char* text : {"alpha", "beta", "gamma"}) {
    pick->AddItem(text);
    // pickTexts_ mirrors the list box, because OnMoveUp rewrites items from it.
    pickTexts_.emplace_back(text);
  }
  PNFC::PNUI::PNListBrowserCtrl* browser = GetListBrowserCtrlByID(lists::kBrowser);
  browser->AddColumn("Name", 100);
  // The Value column is given host kind 1.
  browser->AddColumn("Value", 50).SetHostColumnKind(1);
  browser->AddRow("one");
  browser->GetCell(0, 1).SetText("1");
  // A cell beyond the last row makes the rows up to it.
  browser->GetCell(2, 1).SetText("3");
  browser->GetCell(2, 0).SetText("three");
  // The list is redrawn once, after all the cell writes.
  browser->RedrawList();
  // The choices arrived after the exchange of the set-up: it runs again.
  ExchangeDDX(true);
}

void ListsDialog::OnDDXInitialize() {
  Note("ddx");
  // The list box has no helper call here, so it is bound through a raw binding.
  AddDDX_PulldownMenu(lists::kSize, &size_);
  AddDDXBinding({PNFC::PNUI::kDDXListBox, lists::kPick, &pick_, nullptr, nullptr, 0});
}

EVENT_DISPATCH_MAP_BEGIN(ListsDialog);
ADD_DISPATCH_EVENT(lists::kBrowser, OnBrowserEvent);
ADD_DISPATCH_EVENT(lists::kAdd, OnAdd);
ADD_DISPATCH_EVENT(lists::kDelete, OnDelete);
ADD_DISPATCH_EVENT(lists::kMoveUp, OnMoveUp);
EVENT_DISPATCH_MAP_END;

void ListsDialog::OnBrowserEvent(long, PNDialogEventArgs& eventArgs) {
  long row = -1;
  long column = -1;
  // The browser event info sets the row and the column and returns the event type.
  const long type = eventArgs.GetListBrowserEventInfo(row, column);
  TXString seen;
  seen.Format("value %ld type %ld row %ld column %ld first %ld", eventArgs.GetEventDataValue(), type, row, column,
              GetListBrowserCtrlByID(lists::kBrowser)->GetFirstSelectedRow());
  GetStaticTextCtrlByID(lists::kSeen)->SetControlText(seen);
}

void ListsDialog::OnAdd(long, PNDialogEventArgs&) {
  TXString text;
  // added_ counts across clicks, so the items read "new 1", "new 2" and so on, in the list box,
  // the mirror and a new browser row alike.
  text.Format("new %d", ++added_);
  GetListBoxCtrlByID(lists::kPick)->AddItem(text);
  pickTexts_.push_back(text);
  GetListBrowserCtrlByID(lists::kBrowser)->AddRow(text);
}

void ListsDialog::OnDelete(long, PNDialogEventArgs&) {
  PNFC::PNUI::PNListBoxCtrl* pick = GetListBoxCtrlByID(lists::kPick);
  // Nothing is deleted when there is no selection (-1), and erasing the same index keeps the
  // mirror aligned.
  if (const short selected = pick->GetSelectedItem(); selected >= 0) {
    pick->DeleteItem(selected);
    pickTexts_.erase(pickTexts_.begin() + selected);
  }
  PNFC::PNUI::PNListBrowserCtrl* browser = GetListBrowserCtrlByID(lists::kBrowser);
  // Every selected row, last first, so the rows still to delete keep their numbers.
  long row = browser->GetFirstSelectedRow();
  std::vector<long> rows;
  // For example, a selection of {1, 3} collects 1 and then 3.
  for (; row >= 0;) {
    rows.push_back(row);
    if (!browser->GetNextSelectedRow(row)) break;
  }
  // Deleting 3 before 1 matters, because deleting 1 first would shift row 3 to row 2.
  for (auto at = rows.rbegin(); at != rows.rend(); ++at) browser->DeleteRow(static_cast<short>(*at));
}

// The selected list item changes place with the one above it and stays selected.
void ListsDialog::OnMoveUp(long, PNDialogEventArgs&) {
  PNFC::PNUI::PNListBoxCtrl* pick = GetListBoxCtrlByID(lists::kPick);
  const short selected = pick->GetSelectedItem();
  // A selection of -1 (none) or 0 (already first) cannot move up.
  if (selected <= 0) return;
  const auto at = static_cast<std::size_t>(selected);
  // For example, with "gamma" selected at 2, the mirror becomes alpha, gamma, beta, and both items
  // are rewritten from it.
  std::swap(pickTexts_[at], pickTexts_[at - 1]);
  pick->SetItemText(static_cast<short>(selected - 1), pickTexts_[at - 1]);
  pick->SetItemText(selected, pickTexts_[at]);
  // The selection is moved by hand so that it follows the item to its new place.
  pick->SelectItem(static_cast<short>(selected - 1));
}

}  // namespace dialogprobe

namespace dialogprobe {

// ---- ExchangeDialog -------------------------------------------------------------------

using namespace PNFC::PNUI;

ExchangeDialog::ExchangeDialog() : TracedDialog(kExchangeLayout) {
  // These starting values differ from what a control would give back, so the report shows which
  // reads changed a member. The 300-character text is longer than the 255 that a short read keeps.
  buttonColor_ = PNFC::Tools::CRGBColor(255, 0, 0);
  popupColor_ = PNFC::Tools::CRGBColor(0, 0, 255);
  patternColor_ = PNFC::Tools::CRGBColor(0, 255, 0);
  longText_.AssignRepeated('x', 300);
  marker_.style = 6;
  marker_.byteA = 1;
  marker_.realA = 0.5;
  marker_.realB = 1.5;
  marker_.byteB = 0;
  marker_.realC = 2.0;
}

void ExchangeDialog::OnInizializeContent() {
  TracedDialog::OnInizializeContent();
  // Items 17 and 18 get their choices before the exchange, so the bound selections have items to
  // select.
  for (const char* text : {"a", "b", "c"}) GetPullDownMenuCtrlByID(17)->AddItem(text);
  for (const char* text : {"x", "y", "z"}) GetListBoxCtrlByID(18)->AddItem(text);
  ExchangeDDX(true);
}

void ExchangeDialog::OnDDXInitialize() {
  Note("ddx");
  // Each item from 4 to 26 has one binding; the kinds that are not set up with a helper call here
  // use raw bindings.
  AddDDXBinding({kDDXStaticText, 4, &label_, nullptr, nullptr, 0});
  AddDDX_CheckButton(5, &check_);
  AddDDXBinding({kDDXCheckButtonByte, 6, &checkByte_, nullptr, nullptr, 0});
  AddDDX_CheckGroupBox(7, &checkGroup_);
  AddDDXBinding({kDDXColorButton, 8, &buttonColor_, nullptr, nullptr, 0});
  AddDDX_EditInteger(9, &integer_);
  AddDDX_EditReal(10, &real_, PNEditRealCtrl::kEditControlDimension);
  AddDDX_EditText(11, &text_, false);
  // true selects the long form, so all 300 characters survive the round trip.
  AddDDX_EditText(12, &longText_, true);
  AddDDXBinding({kDDXSlider, 13, &slider_, nullptr, nullptr, 0});
  AddDDX_RadioButton(14, &radio_);
  AddDDXBinding({kDDXRadioButtonByte, 15, &radioByte_, nullptr, nullptr, 0});
  AddDDX_RadioGroupBox(16, &radioGroup_);
  AddDDX_PulldownMenu(17, &pulldown_);
  AddDDXBinding({kDDXListBox, 18, &listBox_, nullptr, nullptr, 0});
  AddDDX_ColorPopup(19, &popupColor_);
  AddDDXBinding({kDDXColorPopupCustom, 20, &customColor_, nullptr, nullptr, 0});
  AddDDX_PatternPopup(21, &pattern_, &patternColor_);
  AddDDX_LineAttribsPopup(22, &attributeStyle_, &attributeWeight_);
  AddDDX_LineStylePopup(23, &lineStyle_);
  AddDDX_LineWeightPopup(24, &lineWeight_);
  AddDDX_MarkerPopup(25, &marker_);
  AddDDX_ChooseClassPopup(26, &className_);
}

TXString ExchangeDialog::Values() const {
  TXString values;
  // The long text is reported by its length only, the pattern colour by its green part, and the
  // marker by its style and realB.
  values.Format(
      "label=%s check=%d byte=%d group=%d button=%u,%u,%u int=%ld real=%g text=%s long=%d slider=%ld radio=%d "
      "radiobyte=%d radiogroup=%d pull=%d list=%d popup=%u,%u,%u custom=%d pattern=%d,%u attr=%d,%d style=%d "
      "weight=%d marker=%d,%g class=%s",
      label_.GetText(), check_, checkByte_, checkGroup_, buttonColor_.red, buttonColor_.green, buttonColor_.blue,
      integer_, real_, text_.GetText(), longText_.GetLength(), slider_, radio_, radioByte_, radioGroup_, pulldown_,
      listBox_, popupColor_.red, popupColor_.green, popupColor_.blue, customColor_, pattern_, patternColor_.green,
      attributeStyle_, attributeWeight_, lineStyle_, lineWeight_, marker_.style, marker_.realB, className_.GetText());
  return values;
}

}  // namespace dialogprobe
