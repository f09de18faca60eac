/*
 * Edits a list of text entries kept in items_, which mirrors the dialog's list box row for row.
 * The constructor parses the control's value into items_, and OnInizializeContent fills the box
 * from it. Each button handler changes items_ and the matching box row together, so an index means
 * the same entry in both. OnUpdateUI enables the buttons that need a selection, and
 * StorePresentation turns items_ back into the value after the caller has seen OK.
 */
#include "Formwright/UI/CListPresDlg.h"

#include <utility>

#include "Formwright/ControlData/ListPresentation.h"
#include "Formwright/ControlData/ListTextEscapes.h"
#include "Formwright/UI/ListEditorTexts.h"

namespace Formwright::UI {

namespace {

constexpr short kLayoutResource = 12110;
constexpr int32_t kTexts = 12111;

// Control IDs of the dialog's buttons; DispatchEvent routes presses by them and OnUpdateUI enables
// them.
enum : long { kAdd = 5, kChange = 6, kDelete = 7, kUp = 8, kDown = 9 };

TXString Text(int32_t index) { return TXString(kTexts, index); }

}  // namespace

CListPresDlg::CListPresDlg(CControlData& data) { ParseListItems(data.value, items_); }

CListPresDlg::~CListPresDlg() = default;

// Each entry is escaped and then followed by ';', the last one included, so an empty list stores
// an empty value and two entries store two escaped texts, each ending in ';'.
void CListPresDlg::StorePresentation(CControlData& data) const {
  TXString value;
  for (const TXString& item : items_) {
    value.Append(EscapeListText(item).GetText());
    value.Append(';');
  }
  data.value = value;
}

bool CListPresDlg::CreateDialogLayout() { return CreateDialogLayoutFromRsrc(kLayoutResource); }

void CListPresDlg::OnDDXInitialize() {}

void CListPresDlg::OnInizializeContent() {
  PNDialog::OnInizializeContent();
  // Index -1 appends, so row i of the box shows items_[i].
  for (const TXString& item : items_) List().AddItem(item, -1);
}

void CListPresDlg::OnUpdateUI() {
  PNDialog::OnUpdateUI();
  const long selected = Selected();
  EnableControl(kChange, selected != -1);
  EnableControl(kDelete, selected != -1);
  // Up needs a row above the selection and Down a row below it: with 3 entries and row 2 selected,
  // 2 < 3 - 1 fails and Down is disabled.
  EnableControl(kUp, selected != -1 && selected > 0);
  EnableControl(kDown, selected != -1 && selected < Count() - 1);
}

void CListPresDlg::DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs&) {
  // The selection is read once, and both moves are checked against the bounds again here, so a
  // press never swaps outside items_.
  const long selected = Selected();
  switch (controlID) {
    case kAdd:
      OnAdd();
      return;
    case kChange:
      OnChange();
      return;
    case kDelete:
      OnDelete();
      return;
    case kUp:
      if (selected > 0 && selected < Count()) OnMove(selected, selected - 1);
      return;
    case kDown:
      if (selected >= 0 && selected < Count() - 1) OnMove(selected, selected + 1);
      return;
    default:
      return;
  }
}

void CListPresDlg::OnAdd() {
  TXString text;
  // A cancelled prompt changes nothing; a confirmed text is appended to items_ and to the box,
  // keeping them aligned.
  if (!PromptForText(Text(1), Text(2), Text(4), Text(5), text)) return;
  items_.push_back(text);
  List().AddItem(text, -1);
}

void CListPresDlg::OnChange() {
  const long selected = Selected();
  if (selected < 0 || selected >= Count()) return;
  // The prompt opens on the entry's current text.
  TXString text = items_[static_cast<std::size_t>(selected)];
  if (!PromptForText(Text(1), Text(3), Text(4), Text(5), text)) return;
  items_[static_cast<std::size_t>(selected)] = text;
  List().SetItemText(static_cast<short>(selected), text);
}

void CListPresDlg::OnDelete() {
  if (!ConfirmDelete(Text(6))) return;
  const long selected = Selected();
  if (selected < 0 || selected >= Count()) return;
  // The same index is erased from items_ and from the box, so later rows shift up together in
  // both.
  items_.erase(items_.begin() + selected);
  List().DeleteItem(static_cast<short>(selected));
}

// The entries trade places in the list and in the box; the moved one stays selected.
void CListPresDlg::OnMove(long from, long to) {
  std::swap(items_[static_cast<std::size_t>(from)], items_[static_cast<std::size_t>(to)]);
  // Box rows hold only text, so both swapped rows are rewritten from items_.
  List().SetItemText(static_cast<short>(from), items_[static_cast<std::size_t>(from)]);
  List().SetItemText(static_cast<short>(to), items_[static_cast<std::size_t>(to)]);
  List().SelectItem(static_cast<short>(to));
}

}  // namespace Formwright::UI
