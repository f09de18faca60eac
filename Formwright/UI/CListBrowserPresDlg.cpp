/*
 * Edits how a list browser is presented, kept as one text value in the control data. The
 * constructor parses that value into two flags and a list of columns, each with its own cells. The
 * dialog edits only those copies, and StorePresentation writes them back as text. Two item lists
 * show the columns and the cells of the selected column. The selection is read again on every
 * event, and the edit fields reflect the selected column or cell: ShowSelectedColumn and
 * ShowSelectedCell load them, and DispatchEvent writes each change back.
 */
#include "Formwright/UI/CListBrowserPresDlg.h"

#include <initializer_list>
#include <utility>

#include "Formwright/ControlData/ListTextEscapes.h"
#include "Formwright/UI/DialogAlerts.h"
#include "Formwright/UI/ListEditorTexts.h"

namespace Formwright::UI {

namespace {

// The dialog resource the layout is built from, and the string list of its texts.
constexpr short kLayoutResource = 12120;
constexpr int32_t kTexts = 12121;

enum : long {
  kFirstFlag = 4,
  kSecondFlag = 5,
  kAddColumn = 8,
  kRenameColumn = 9,
  kDeleteColumn = 10,
  kColumnUp = 11,
  kColumnDown = 12,
  kWidthLabel = 13,
  kWidth = 14,
  kTypeLabel = 15,
  kType = 16,
  kAddCell = 19,
  kRenameCell = 20,
  kDeleteCell = 21,
  kCellUp = 22,
  kCellDown = 23,
  kCellFlag = 24,
  kFirstChoiceLabel = 25,
  kFirstChoice = 26,
  kSecondChoiceLabel = 27,
  kSecondChoice = 28,
};

TXString Text(int32_t index) { return TXString(kTexts, index); }

// Entries 4 and 5 of the string list are passed with the title. RenameColumn and RenameCell pass
// the current text in, so the prompt starts from it.
bool Prompt(int32_t titleIndex, TXString& text) {
  return PromptForText(Text(titleIndex), "Name:", Text(4), Text(5), text);
}

const char* FlagText(bool flag) { return flag ? "TRUE" : "FALSE"; }

}  // namespace

// The dialog works on the parsed copies. data.value changes only through StorePresentation.
CListBrowserPresDlg::CListBrowserPresDlg(CControlData& data) {
  ParseListBrowserPresentation(data.value, firstFlag_, secondFlag_, columns_);
}

CListBrowserPresDlg::~CListBrowserPresDlg() = default;

// The two flags come first, then a fixed FALSE. Each column follows as name.width.type. with its
// cells, and each column ends in ';'. A column A, width 60, type 0, with one cell x (flag on,
// choices 0 and 1), after flags on and off, gives TRUE;FALSE;FALSE;A.60.0.[x,TRUE,0,1]; and a
// second cell adds y,TRUE,0,1] before the ';'.
void CListBrowserPresDlg::StorePresentation(CControlData& data) const {
  TXString value;
  value.Format("%s;%s;FALSE;", FlagText(firstFlag_), FlagText(secondFlag_));
  for (const SListBrowserColumn& column : columns_) {
    value.Append(EscapeListText(column.name).GetText());
    TXString numbers;
    numbers.Format(".%d.%d.", column.width, column.type);
    value.Append(numbers.GetText());
    if (!column.cells.empty()) value.Append('[');
    for (const SListBrowserCell& cell : column.cells) {
      value.Append(EscapeListText(cell.text).GetText());
      TXString fields;
      fields.Format(",%s,%d,%d]", FlagText(cell.flag), cell.firstChoice, cell.secondChoice);
      value.Append(fields.GetText());
    }
    value.Append(';');
  }
  data.value = value;
}

bool CListBrowserPresDlg::CreateDialogLayout() { return CreateDialogLayoutFromRsrc(kLayoutResource); }

// The pull-downs get their entries before the first exchange selects one of them.
void CListBrowserPresDlg::OnDDXInitialize() {
  // Pull-down entries are counted from 0, so type_, firstChoice_ and secondChoice_ hold the index
  // of the chosen entry.
  for (int32_t i = 18; i <= 20; ++i) GetPullDownMenuCtrlByID(kType)->AddItem(Text(i));
  for (int32_t i = 9; i <= 14; ++i) GetPullDownMenuCtrlByID(kFirstChoice)->AddItem(Text(i));
  for (int32_t i = 15; i <= 17; ++i) GetPullDownMenuCtrlByID(kSecondChoice)->AddItem(Text(i));
  AddDDX_CheckButton(kFirstFlag, &firstFlag_);
  AddDDX_CheckButton(kSecondFlag, &secondFlag_);
  AddDDX_EditInteger(kWidth, &width_);
  AddDDX_PulldownMenu(kType, &type_);
  AddDDX_CheckButton(kCellFlag, &cellFlag_);
  AddDDX_PulldownMenu(kFirstChoice, &firstChoice_);
  AddDDX_PulldownMenu(kSecondChoice, &secondChoice_);
}

void CListBrowserPresDlg::OnInizializeContent() {
  PNDialog::OnInizializeContent();
  // Column items are added in vector order, so an item index is a column index.
  for (const SListBrowserColumn& column : columns_) ColumnList().AddItem(column.name, -1);
}

// Any selection that names no column counts as none (-1), so callers can use the result as an
// index.
long CListBrowserPresDlg::SelectedColumn() {
  const long c = ColumnList().GetSelectedItem();
  return c >= 0 && c < static_cast<long>(columns_.size()) ? c : -1;
}

long CListBrowserPresDlg::SelectedCell() {
  const long c = SelectedColumn();
  const long i = CellList().GetSelectedItem();
  return c != -1 && i >= 0 && i < static_cast<long>(Column(c).cells.size()) ? i : -1;
}

// The raw selections decide here. Up is on only past the first item and Down only before the last:
// with 3 columns and c = 2, Down is off.
void CListBrowserPresDlg::OnUpdateUI() {
  PNDialog::OnUpdateUI();
  const long c = ColumnList().GetSelectedItem();
  const long i = CellList().GetSelectedItem();
  const long n = ColumnList().GetItemCount();
  const long m = CellList().GetItemCount();
  const bool column = c != -1;
  for (const long item : std::initializer_list<long>{kRenameColumn, kDeleteColumn, kWidthLabel, kWidth, kTypeLabel,
                                                     kType, kCells, kAddCell})
    EnableControl(item, column);
  EnableControl(kColumnUp, column && c > 0);
  EnableControl(kColumnDown, column && c < n - 1);
  const bool cell = column && i != -1;
  for (const long item : std::initializer_list<long>{kRenameCell, kDeleteCell, kCellFlag, kFirstChoiceLabel,
                                                     kFirstChoice, kSecondChoiceLabel, kSecondChoice})
    EnableControl(item, cell);
  EnableControl(kCellUp, cell && i > 0);
  EnableControl(kCellDown, cell && i < m - 1);
}

// The column's width is the one integer field.
void CListBrowserPresDlg::OnUnreadableNumbers(const std::vector<long>&) { AlertNotWholeNumbers({"Width"}); }

// The selection is read once before the switch. Handlers that change the lists read it again
// themselves.
void CListBrowserPresDlg::DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs&) {
  const long c = SelectedColumn();
  const long i = SelectedCell();
  switch (controlID) {
    case kColumns:
      ShowSelectedColumn();
      return;
    case kAddColumn:
      AddColumn();
      return;
    case kRenameColumn:
      RenameColumn();
      return;
    case kDeleteColumn:
      DeleteColumn();
      return;
    case kColumnUp:
      if (c > 0) MoveColumn(c, c - 1);
      return;
    case kColumnDown:
      if (c != -1 && c < static_cast<long>(columns_.size()) - 1) MoveColumn(c, c + 1);
      return;
    case kWidth:
      if (c != -1) Column(c).width = static_cast<int32_t>(width_);
      return;
    case kType:
      if (c != -1) Column(c).type = type_;
      return;
    case kCells:
      ShowSelectedCell();
      return;
    case kAddCell:
      AddCell();
      return;
    case kRenameCell:
      RenameCell();
      return;
    case kDeleteCell:
      DeleteCell();
      return;
    case kCellUp:
      if (i > 0) MoveCell(i, i - 1);
      return;
    case kCellDown:
      // i is -1 whenever no column is selected, so c is a valid column here.
      if (i != -1 && i < static_cast<long>(Column(c).cells.size()) - 1) MoveCell(i, i + 1);
      return;
    case kCellFlag:
      if (i != -1) Cell(c, i).flag = cellFlag_;
      return;
    case kFirstChoice:
      if (i != -1) Cell(c, i).firstChoice = firstChoice_;
      return;
    case kSecondChoice:
      if (i != -1) Cell(c, i).secondChoice = secondChoice_;
      return;
    default:
      return;
  }
}

// The cells list always belongs to the selected column: without one it is empty.
void CListBrowserPresDlg::ShowSelectedColumn() {
  // Only the low 16 bits of the type reach the pull-down: a type of 0x10002 selects entry 2.
  const long c = SelectedColumn();
  CellList().DeleteAllItems();
  if (c != -1) {
    width_ = Column(c).width;
    type_ = static_cast<short>(Column(c).type & 0xFFFF);
    for (const SListBrowserCell& cell : Column(c).cells) CellList().AddItem(cell.text, -1);
  }
  ExchangeDDX(true);
}

// With no cell chosen, the cell fields keep their old values.
void CListBrowserPresDlg::ShowSelectedCell() {
  const long c = SelectedColumn();
  const long i = SelectedCell();
  if (i == -1) return;
  cellFlag_ = Cell(c, i).flag;
  firstChoice_ = static_cast<short>(Cell(c, i).firstChoice);
  secondChoice_ = static_cast<short>(Cell(c, i).secondChoice);
  ExchangeDDX(true);
}

// A new column starts 60 wide with type 0 and no cells, and becomes the selected column.
void CListBrowserPresDlg::AddColumn() {
  TXString name;
  if (!Prompt(1, name)) return;
  SListBrowserColumn column;
  column.name = name;
  column.width = 60;
  column.type = 0;
  columns_.push_back(column);
  ColumnList().AddItem(name, -1);
  ColumnList().SelectItem(static_cast<short>(columns_.size() - 1));
  // The new column is the selected one: it shows its own (empty) cells and its type.
  ShowSelectedColumn();
}

void CListBrowserPresDlg::RenameColumn() {
  const long c = SelectedColumn();
  if (c == -1) return;
  TXString name = Column(c).name;
  if (!Prompt(2, name)) return;
  Column(c).name = name;
  ColumnList().SetItemText(static_cast<short>(c), name);
}

void CListBrowserPresDlg::DeleteColumn() {
  if (!ConfirmDelete(Text(3))) return;
  const long c = SelectedColumn();
  if (c == -1) return;
  // The column and its item go at the same index, which keeps the list and the vector in step.
  columns_.erase(columns_.begin() + c);
  ColumnList().DeleteItem(static_cast<short>(c));
  // The deleted column's cells must not stay on show for whichever column is selected now.
  ShowSelectedColumn();
}

// The columns swap places and both items are relabelled. The selection follows the moved column,
// whose fields and cells are then shown again.
void CListBrowserPresDlg::MoveColumn(long from, long to) {
  std::swap(Column(from), Column(to));
  ColumnList().SetItemText(static_cast<short>(from), Column(from).name);
  ColumnList().SetItemText(static_cast<short>(to), Column(to).name);
  ColumnList().SelectItem(static_cast<short>(to));
  ShowSelectedColumn();
}

// A new cell starts with its flag on and choices 0 and 1. It is appended, selected and shown.
void CListBrowserPresDlg::AddCell() {
  const long c = SelectedColumn();
  if (c == -1) return;
  TXString text;
  if (!Prompt(6, text)) return;
  SListBrowserCell cell;
  cell.flag = true;
  cell.firstChoice = 0;
  cell.secondChoice = 1;
  cell.text = text;
  Column(c).cells.push_back(cell);
  CellList().AddItem(text, -1);
  CellList().SelectItem(static_cast<short>(Column(c).cells.size() - 1));
  ShowSelectedCell();
}

void CListBrowserPresDlg::RenameCell() {
  const long c = SelectedColumn();
  const long i = SelectedCell();
  if (i == -1) return;
  TXString text = Cell(c, i).text;
  if (!Prompt(7, text)) return;
  Cell(c, i).text = text;
  CellList().SetItemText(static_cast<short>(i), text);
  ExchangeDDX(true);
}

void CListBrowserPresDlg::DeleteCell() {
  // Without a cell the question is never asked. The selection is checked again after the answer,
  // before anything is erased.
  if (SelectedCell() == -1) return;
  if (!ConfirmDelete(Text(8))) return;
  const long c = SelectedColumn();
  const long i = SelectedCell();
  if (i == -1) return;
  Column(c).cells.erase(Column(c).cells.begin() + i);
  CellList().DeleteItem(static_cast<short>(i));
}

// The cells swap within the selected column and the selection follows the moved cell. The cell
// fields are not reloaded, since the same cell stays selected.
void CListBrowserPresDlg::MoveCell(long from, long to) {
  const long c = SelectedColumn();
  std::swap(Cell(c, from), Cell(c, to));
  CellList().SetItemText(static_cast<short>(from), Cell(c, from).text);
  CellList().SetItemText(static_cast<short>(to), Cell(c, to).text);
  CellList().SelectItem(static_cast<short>(to));
}

}  // namespace Formwright::UI
