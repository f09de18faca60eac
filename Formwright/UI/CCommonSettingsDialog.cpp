/*
 * Edits a control's common settings on copies taken from its CControlData at construction: ID,
 * name, label, help text, offsets, the four bindings and the alignment entries. Nothing reaches
 * the data until StoreSettings copies them back. Edit fields and pull-downs are exchanged through
 * DDX, but the alignment list is kept by hand. Each add, edit, delete or move changes alignments_
 * first and then rebuilds every row with FillAlignmentList, so row i always shows entry i.
 * OnUpdateUI enables the row buttons from the current selection, and OK is refused while the ID
 * fails the control-ID ceiling.
 */
#include "Formwright/UI/CCommonSettingsDialog.h"

#include <iterator>
#include <utility>

#include "Formwright/ControlData/ControlIDCeiling.h"
#include "Formwright/Controls/CCommonControl.h"
#include "Formwright/UI/CAlignmentDlg.h"
#include "Formwright/UI/DialogAlerts.h"
#include "Formwright/UI/DialogTexts.h"
#include "Formwright/UI/SettingsTexts.h"

namespace Formwright::UI {

using PNFC::PNUI::PNDialogEventArgs;

namespace {

constexpr short kLayoutResource = 12010;
constexpr int32_t kDeleteQuestion = 21;

enum : long {
  kID = 8,
  kName = 10,
  kLabel = 12,
  kHorzOffset = 14,
  kVertOffset = 16,
  kHelpText = 18,
  kAlignmentsList = 20,
  kAdd = 21,
  kEdit = 22,
  kDelete = 23,
  kUp = 24,
  kDown = 25,
  kBindLeft = 32,
  kBindRight = 34,
  kBindTop = 36,
  kBindBottom = 38,
  kControlSettings = 41,
};

struct SColumn {
  int32_t entry;
  short width;
};
// One column per alignment field, in the order FillAlignmentList fills the cells: group, edge,
// mode. entry picks the column title from kDialogTexts, and width sets the column's width.
constexpr SColumn kColumns[] = {{11, 50}, {12, 80}, {13, 80}};

}  // namespace

// The bindings are held as shorts so AddDDX_PulldownMenu can exchange them; StoreSettings casts
// them back to EBindKind.
CCommonSettingsDialog::CCommonSettingsDialog(CCommonControl* control, CControlData* data)
    : ID_(static_cast<long>(data->ID)),
      name_(data->name),
      label_(data->label),
      helpText_(data->helpText),
      horzOffset_(data->horzOffset),
      vertOffset_(data->vertOffset),
      bindLeft_(static_cast<short>(data->bindLeft)),
      bindRight_(static_cast<short>(data->bindRight)),
      bindTop_(static_cast<short>(data->bindTop)),
      bindBottom_(static_cast<short>(data->bindBottom)),
      control_(control),
      alignments_(data->alignments) {}

CCommonSettingsDialog::~CCommonSettingsDialog() = default;

void CCommonSettingsDialog::StoreSettings(CControlData* data) const {
  data->ID = static_cast<uint32_t>(ID_);
  data->name = name_;
  data->label = label_;
  data->helpText = helpText_;
  data->horzOffset = horzOffset_;
  data->vertOffset = vertOffset_;
  data->bindLeft = static_cast<EBindKind>(bindLeft_);
  data->bindRight = static_cast<EBindKind>(bindRight_);
  data->bindTop = static_cast<EBindKind>(bindTop_);
  data->bindBottom = static_cast<EBindKind>(bindBottom_);
  data->alignments = alignments_;
}

bool CCommonSettingsDialog::CreateDialogLayout() { return CreateDialogLayoutFromRsrc(kLayoutResource); }

PNFC::PNUI::PNListBrowserCtrl& CCommonSettingsDialog::Alignments() { return *GetListBrowserCtrlByID(kAlignmentsList); }

long CCommonSettingsDialog::SelectedRow() { return Alignments().GetFirstSelectedRow(); }

void CCommonSettingsDialog::OnDDXInitialize() {
  for (const long item : {kBindLeft, kBindRight, kBindTop, kBindBottom}) {
    PNFC::PNUI::PNPullDownMenuCtrl* bindings = GetPullDownMenuCtrlByID(item);
    // Each pull-down lists the kinds in kBindKindsInOrder, because the chosen index is cast
    // straight back to EBindKind in StoreSettings.
    for (const EBindKind kind : kBindKindsInOrder) bindings->AddItem(BindKindText(kind));
  }
  // Texts are exchanged at any length: the short exchange stops at 255 characters and
  // would cut a longer label or help text without a word.
  constexpr bool kAnyLength = true;
  AddDDX_EditInteger(kID, &ID_);
  AddDDX_EditText(kName, &name_, kAnyLength);
  AddDDX_EditText(kLabel, &label_, kAnyLength);
  AddDDX_EditText(kHelpText, &helpText_, kAnyLength);
  AddDDX_EditText(kHorzOffset, &horzOffset_, kAnyLength);
  AddDDX_EditText(kVertOffset, &vertOffset_, kAnyLength);
  AddDDX_PulldownMenu(kBindLeft, &bindLeft_);
  AddDDX_PulldownMenu(kBindRight, &bindRight_);
  AddDDX_PulldownMenu(kBindTop, &bindTop_);
  AddDDX_PulldownMenu(kBindBottom, &bindBottom_);
}

void CCommonSettingsDialog::OnInizializeContent() {
  PNDialog::OnInizializeContent();
  for (short i = 0; i < static_cast<short>(std::size(kColumns)); ++i)
    Alignments().InsertColumn(i, TXString(kDialogTexts, kColumns[i].entry), kColumns[i].width);
  FillAlignmentList(-1);
}

// Deletes and reinserts every row rather than patching one, so rows match alignments_ by index
// after any change; -1 leaves no row selected.
void CCommonSettingsDialog::FillAlignmentList(long rowToSelect) {
  PNFC::PNUI::PNListBrowserCtrl& list = Alignments();
  list.DeleteAllRows();
  for (std::size_t i = 0; i < alignments_.size(); ++i) {
    const auto row = static_cast<short>(i);
    list.InsertRow(row, alignments_[i].group, nullptr);
    list.GetCell(row, 1).SetText(AlignEdgeText(alignments_[i].edge));
    list.GetCell(row, 2).SetText(AlignModeText(alignments_[i].mode));
  }
  if (rowToSelect != -1) list.SelectRows(rowToSelect, rowToSelect, true);
}

void CCommonSettingsDialog::OnUpdateUI() {
  PNDialog::OnUpdateUI();
  const long row = SelectedRow();
  const long count = Alignments().GetRowCount();
  EnableControl(kEdit, row != -1);
  EnableControl(kDelete, row != -1);
  // Up needs a row above and Down a row below: with 3 rows, row 2 has Down disabled because 2 + 1
  // < 3 fails.
  EnableControl(kUp, row != -1 && row > 0);
  EnableControl(kDown, row != -1 && row + 1 < count);
  // Control settings are offered only when a control was passed in and its edit flags allow them.
  EnableControl(kControlSettings, control_ != nullptr && control_->GetEditFlags().enableControlSettings);
}

// The ID is the one integer field.
void CCommonSettingsDialog::OnUnreadableNumbers(const std::vector<long>&) { AlertNotWholeNumbers({"ID"}); }

// 0 stays what it is, the mark of a control that takes the ID after the largest; IDs
// below 4 its normalising raises, and negative ones, which stored layouts hold, stay.
void CCommonSettingsDialog::OnOKPressed() {
  // When the check fails, the alert is shown and PNDialog's OK handling is skipped.
  if (!IsWithinControlIDCeiling(ID_)) {
    AlertIDsOutOfRange({"ID"}, "a control's ID goes up to 32767");
    return;
  }
  PNDialog::OnOKPressed();
}

EVENT_DISPATCH_MAP_BEGIN(CCommonSettingsDialog);
ADD_DISPATCH_EVENT(kAdd, OnAddAlignment);
ADD_DISPATCH_EVENT(kEdit, OnEditAlignment);
ADD_DISPATCH_EVENT(kDelete, OnDeleteAlignment);
ADD_DISPATCH_EVENT(kUp, OnMoveAlignmentUp);
ADD_DISPATCH_EVENT(kDown, OnMoveAlignmentDown);
EVENT_DISPATCH_MAP_END;

void CCommonSettingsDialog::OnAddAlignment(long, PNDialogEventArgs&) {
  SAlignmentEntry entry;
  // A new entry starts as group "4", right edge, resize. It is appended only when the dialog ends
  // with OK, and the new last row is then selected.
  entry.group = "4";
  entry.edge = EAlignEdge::kRight;
  entry.mode = EAlignMode::kResize;
  CAlignmentDlg dialog(entry);
  if (dialog.RunDialogLayout() != PNFC::PNUI::kOK) return;
  dialog.GetEntry(entry);
  alignments_.push_back(entry);
  FillAlignmentList(static_cast<long>(alignments_.size()) - 1);
}

void CCommonSettingsDialog::OnEditAlignment(long, PNDialogEventArgs&) {
  const long row = SelectedRow();
  if (!IsEntry(row)) return;
  // A reference into alignments_: CAlignmentDlg keeps its own copy of the fields, so a cancelled
  // dialog leaves the entry unchanged, and GetEntry writes into it only on OK.
  SAlignmentEntry& entry = alignments_[static_cast<std::size_t>(row)];
  CAlignmentDlg dialog(entry);
  if (dialog.RunDialogLayout() != PNFC::PNUI::kOK) return;
  dialog.GetEntry(entry);
  FillAlignmentList(row);
}

void CCommonSettingsDialog::OnDeleteAlignment(long, PNDialogEventArgs&) {
  const long row = SelectedRow();
  if (!IsEntry(row)) return;
  if (!UserConfirmsDelete(TXString(kDialogTexts, kDeleteQuestion))) return;
  // Erased only after the user confirms. The rebuilt list has no selection, so Edit and Delete
  // stay disabled until a row is picked.
  alignments_.erase(alignments_.begin() + row);
  FillAlignmentList(-1);
}

// Both moves check the row against the entries: a row Planora reports that no entry
// stands for is no entry to move.
void CCommonSettingsDialog::OnMoveAlignmentUp(long, PNDialogEventArgs&) {
  const long row = SelectedRow();
  if (!IsEntry(row) || row == 0) return;
  // Swaps with the neighbour and selects the moved entry's new row: row 2 swaps with row 1 and row
  // 1 is selected, so repeated presses keep moving the same entry.
  std::swap(alignments_[static_cast<std::size_t>(row)], alignments_[static_cast<std::size_t>(row - 1)]);
  FillAlignmentList(row - 1);
}

void CCommonSettingsDialog::OnMoveAlignmentDown(long, PNDialogEventArgs&) {
  const long row = SelectedRow();
  // The last row stops here, since row + 1 must name an existing entry to swap with.
  if (!IsEntry(row) || row + 1 >= static_cast<long>(alignments_.size())) return;
  std::swap(alignments_[static_cast<std::size_t>(row)], alignments_[static_cast<std::size_t>(row + 1)]);
  FillAlignmentList(row + 1);
}

}  // namespace Formwright::UI
