// The layout properties dialog's string tables and their strings. The tables list and,
// once a table is chosen, the strings list end with a placeholder row; typing into the
// fields while the placeholder is chosen makes a new table or string.
#include "Formwright/UI/CLayoutPropertiesDlg.h"
#include "Formwright/UI/DialogAlerts.h"
#include "Formwright/UI/DialogTexts.h"

namespace Formwright::UI {

using PNFC::PNUI::PNDialogEventArgs;
using PNFC::PNUI::PNListBrowserCtrl;

namespace {

// Entries in the dialog texts used for the table columns' titles, the placeholder texts of new
// tables and strings, and the delete question.
constexpr int32_t kTableIDTitle = 50;
constexpr int32_t kTableNameTitle = 51;
constexpr int32_t kNewTable = 52;
constexpr int32_t kNewString = 55;
constexpr int32_t kDeleteQuestion = 56;
// What a list browser's event value is when a row was dragged onto another.
constexpr long kRowDragged = -51;

// An ID of 0 shows as an empty cell, so a table made from a name alone has no ID text. For
// example, 128 shows as 128.
TXString TableIDText(int32_t id) { return id == 0 ? TXString() : DecimalText(id); }

}  // namespace

// Called once from OnInizializeContent. Tables are written in vector order and the placeholder
// goes last, so row i is tables_[i] and the placeholder sits at row tables_.size().
void CLayoutPropertiesDlg::FillTables() {
  PNListBrowserCtrl& list = Tables();
  list.AddColumn(TXString(kDialogTexts, kTableIDTitle), 50);
  list.AddColumn(TXString(kDialogTexts, kTableNameTitle), 180);
  for (const SResTable& table : tables_) WriteTableRow(list.AddRow(TXString()), table);
  AppendTablePlaceholder();
}

void CLayoutPropertiesDlg::WriteTableRow(long row, const SResTable& table) {
  if (row < 0) return;
  PNListBrowserCtrl& list = Tables();
  list.GetCell(static_cast<short>(row), 0).SetText(TableIDText(table.ID));
  list.GetCell(static_cast<short>(row), 1).SetText(table.Name);
}

// The placeholder's ID cell stays empty. OnStringsListEvent tells placeholder rows apart by that
// empty first cell, which the string placeholder also has.
void CLayoutPropertiesDlg::AppendTablePlaceholder() {
  PNListBrowserCtrl& list = Tables();
  const short row = list.AddRow(TXString());
  if (row >= 0) list.GetCell(row, 1).SetText(TXString(kDialogTexts, kNewTable));
}

void CLayoutPropertiesDlg::AppendStringPlaceholder() {
  PNListBrowserCtrl& list = Strings();
  const short row = list.AddRow(TXString());
  if (row >= 0) list.GetCell(row, 1).SetText(TXString(kDialogTexts, kNewString));
}

// The number shown is 1-based. WriteStringRow(0, 1, s) shows string s as 1 in the first row.
void CLayoutPropertiesDlg::WriteStringRow(long row, long number, const SResTableString& string) {
  if (row < 0) return;
  PNListBrowserCtrl& list = Strings();
  const auto at = static_cast<short>(row);
  list.GetCell(at, 0).SetText(DecimalText(static_cast<int32_t>(number)));
  list.GetCell(at, 1).SetText(string.Text);
  list.GetCell(at, 2).SetText(string.Constant);
}

// The table must be a real table, since its index is not checked. The caller clears the strings
// list first, so the rows start at 0 and line up with the vector.
void CLayoutPropertiesDlg::FillStrings(long table) {
  const std::vector<SResTableString>& strings = tables_[static_cast<std::size_t>(table)].Strings;
  for (std::size_t i = 0; i < strings.size(); ++i)
    WriteStringRow(Strings().AddRow(TXString()), static_cast<long>(i) + 1, strings[i]);
  AppendStringPlaceholder();
}

void CLayoutPropertiesDlg::OnTablesListEvent(long, PNDialogEventArgs& eventArgs) {
  ShowTable(eventArgs.GetEventDataValue());
}

// The strings list and the table fields always belong to the table row given: a table,
// the placeholder (a new table's name), or none (-1), which shows no strings at all.
void CLayoutPropertiesDlg::ShowTable(long row) {
  Strings().DeleteAllRows();
  if (IsTable(row)) {
    const SResTable& table = tables_[static_cast<std::size_t>(row)];
    tableID_ = table.ID;
    tableName_ = table.Name;
    FillStrings(row);
  } else {
    tableID_ = 0;
    tableName_ = row == -1 ? TXString() : TXString(kDialogTexts, kNewTable);
  }
  ExchangeDDX(true);
}

// The row is the placeholder, whose index equals tables_.size() before the push, so the new table
// lands at the matching index. A new placeholder follows it. The strings list, emptied when the
// placeholder was chosen, gets its own placeholder so the still-selected new table can take a
// first string.
void CLayoutPropertiesDlg::AddTableAt(long row) {
  SResTable table;
  table.ID = static_cast<int32_t>(tableID_);
  table.Name = tableName_;
  tables_.push_back(table);
  WriteTableRow(row, table);
  AppendTablePlaceholder();
  AppendStringPlaceholder();
}

// On the placeholder, a new table is made only from an ID above 0. Typing 0 or a negative ID there
// makes nothing.
void CLayoutPropertiesDlg::OnTableIDChanged(long, PNDialogEventArgs&) {
  const long row = SelectedTable();
  if (row == -1) return;
  if (IsTable(row)) {
    SResTable& table = tables_[static_cast<std::size_t>(row)];
    table.ID = static_cast<int32_t>(tableID_);
    Tables().GetCell(static_cast<short>(row), 0).SetText(DecimalText(table.ID));
  } else if (tableID_ > 0) {
    AddTableAt(row);
  }
  Tables().RedrawList();
}

// On the placeholder, any name other than the placeholder text itself, compared ignoring case,
// makes a new table.
void CLayoutPropertiesDlg::OnTableNameChanged(long, PNDialogEventArgs&) {
  const long row = SelectedTable();
  if (row == -1) return;
  if (IsTable(row)) {
    SResTable& table = tables_[static_cast<std::size_t>(row)];
    table.Name = tableName_;
    Tables().GetCell(static_cast<short>(row), 1).SetText(table.Name);
  } else if (tableName_.CompareNoCase(TXString(kDialogTexts, kNewTable).GetText()) != 0) {
    AddTableAt(row);
  }
  Tables().RedrawList();
}

// The list row and the vector entry are removed at the same index. The placeholder moves up with
// them and stays last.
void CLayoutPropertiesDlg::OnDeleteTable(long, PNDialogEventArgs&) {
  if (!UserConfirmsDelete(TXString(kDialogTexts, kDeleteQuestion))) return;
  const long row = SelectedTable();
  if (!IsTable(row)) return;
  Tables().DeleteRow(static_cast<short>(row));
  tables_.erase(tables_.begin() + row);
  // The deleted table's strings must not stay on show, nor take what is typed.
  ShowTable(SelectedTable());
  Tables().RedrawList();
}

// A drag moves the dragged string to the row it was dropped on. Dropping it on the placeholder or
// past the end appends it. With A, B, C, dragging C onto A gives C, A, B; dragging A onto C erases
// A, leaving 2 strings, so it goes to index 2 and gives B, C, A.
void CLayoutPropertiesDlg::OnStringsListEvent(long, PNDialogEventArgs& eventArgs) {
  const long table = SelectedTable();
  if (!IsTable(table)) return;
  std::vector<SResTableString>& strings = tables_[static_cast<std::size_t>(table)].Strings;
  long index = eventArgs.GetEventDataValue();
  if (index == kRowDragged) {
    long source = -1;
    long column = -1;
    eventArgs.GetListBrowserEventInfo(source, column);
    // Only a string can be moved: the placeholder row, or a row Planora still reports
    // after the list changed, names none.
    if (!IsString(table, source)) return;
    const long target = SelectedString();
    const SResTableString moved = strings[static_cast<std::size_t>(source)];
    strings.erase(strings.begin() + source);
    const long last = static_cast<long>(strings.size());
    index = target < 0 || target >= last ? last : target;
    strings.insert(strings.begin() + index, moved);

    PNListBrowserCtrl& list = Strings();
    // Rows whose number cell is empty are removed, which the placeholder's is. The rest are
    // renumbered and rewritten from the vector in its new order before a fresh placeholder is
    // appended.
    for (short row = list.GetRowCount() - 1; row >= 0; --row)
      if (list.GetCell(row, 0).GetText().GetLength() == 0) list.DeleteRow(row);
    for (short row = 0; row < list.GetRowCount(); ++row) {
      list.GetCell(row, 0).SetText(DecimalText(row + 1));
      if (row < static_cast<short>(strings.size())) {
        list.GetCell(row, 1).SetText(strings[static_cast<std::size_t>(row)].Text);
        list.GetCell(row, 2).SetText(strings[static_cast<std::size_t>(row)].Constant);
      }
    }
    AppendStringPlaceholder();
  }
  // After a drag, index is where the string landed, so the fields show the moved string. A
  // placeholder index shows the new-string text.
  if (IsString(table, index)) {
    stringText_ = strings[static_cast<std::size_t>(index)].Text;
    stringConstant_ = strings[static_cast<std::size_t>(index)].Constant;
  } else {
    stringText_ = TXString(kDialogTexts, kNewString);
    stringConstant_ = TXString();
  }
  ExchangeDDX(true);
}

// The placeholder's row equals the string count. With 3 strings it is row 3; typing there pushes a
// fourth string, writes it into row 3 with the number 4 and appends a new placeholder below.
void CLayoutPropertiesDlg::OnStringEdited(long, PNDialogEventArgs&) {
  const long table = SelectedTable();
  if (!IsTable(table)) return;
  const long row = SelectedString();
  // An edit with no string row chosen belongs to no string: it would land in row -1.
  if (row == -1) return;
  std::vector<SResTableString>& strings = tables_[static_cast<std::size_t>(table)].Strings;
  if (IsString(table, row)) {
    SResTableString& string = strings[static_cast<std::size_t>(row)];
    string.Text = stringText_;
    string.Constant = stringConstant_;
    Strings().GetCell(static_cast<short>(row), 1).SetText(string.Text);
    Strings().GetCell(static_cast<short>(row), 2).SetText(string.Constant);
  } else if (stringText_.CompareNoCase(TXString(kDialogTexts, kNewString).GetText()) != 0) {
    strings.push_back({stringText_, stringConstant_});
    WriteStringRow(row, static_cast<long>(strings.size()), strings.back());
    AppendStringPlaceholder();
  }
  Strings().RedrawList();
}

void CLayoutPropertiesDlg::OnDeleteString(long, PNDialogEventArgs&) {
  if (!UserConfirmsDelete(TXString(kDialogTexts, kDeleteQuestion))) return;
  const long table = SelectedTable();
  const long row = SelectedString();
  // The list row and the vector entry go at the same index, so the rows after it still line up
  // with the strings. Their shown numbers are left as they were.
  if (!IsString(table, row)) return;
  std::vector<SResTableString>& strings = tables_[static_cast<std::size_t>(table)].Strings;
  Strings().DeleteRow(static_cast<short>(row));
  strings.erase(strings.begin() + row);
  Strings().RedrawList();
}

}  // namespace Formwright::UI
