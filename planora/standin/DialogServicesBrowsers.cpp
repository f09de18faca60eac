// The dialog services of list browsers: columns, rows, cells, their selection and events.

#include "planora/contract/Services.h"
#include "planora/standin/DialogServiceFamilies.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace Svc = Planora::Services;

namespace {

using K = ItemKind;

// ---- List browsers ----------------------------------------------------------------

DialogItem* Browser(int32_t dialog, int32_t item, const char* use) {
  // Only an item whose kind is list browser is accepted. The use text is handed to ItemOfKind with
  // the dialog and item. Every service here treats nullptr as "no such browser".
  return Dialogs().ItemOfKind(dialog, item, {K::kListBrowser}, use);
}

bool HasRow(const DialogItem& browser, int32_t row) {
  // Valid rows run from 0 to size - 1. For a browser with 3 rows, -1 and 3 both fail and 0 to 2
  // pass.
  return row >= 0 && row < static_cast<int32_t>(browser.rows.size());
}

int32_t PN_CDECL ServeInsertLBColumn(int32_t dialog, int32_t item, int32_t index, const unsigned char* title, int32_t) {
  DialogItem* found = Browser(dialog, item, "inserting a column");
  if (found == nullptr) return -1;
  // An index out of range is clamped, not rejected. With 2 columns, -5 inserts at 0 and 99 appends
  // at 2. The returned value is the position actually used. The last argument is ignored.
  index = std::clamp(index, 0, static_cast<int32_t>(found->columns.size()));
  found->columns.insert(found->columns.begin() + index, FromCounted(title));
  return index;
}

int32_t PN_CDECL ServeGetLBColumnCount(int32_t dialog, int32_t item) {
  const DialogItem* found = Browser(dialog, item, "counting columns");
  return found == nullptr ? -1 : static_cast<int32_t>(found->columns.size());
}

int32_t PN_CDECL ServeSelectLBItems(int32_t dialog, int32_t item, int32_t firstRow, int32_t lastRow, int32_t select) {
  DialogItem* found = Browser(dialog, item, "selecting rows");
  // Both ends must be existing rows. If firstRow is greater than lastRow, the checks pass, the
  // loop runs zero times, and 1 is still returned.
  if (found == nullptr || !HasRow(*found, firstRow) || !HasRow(*found, lastRow)) return 0;
  for (int32_t row = firstRow; row <= lastRow; ++row) {
    // A nonzero select adds each row in the range to the set and zero removes it. Rows already in
    // the asked-for state stay as they are, because selectedRows is a set.
    if (select != 0)
      found->selectedRows.insert(row);
    else
      found->selectedRows.erase(row);
  }
  return 1;
}

// Rows after a change keep their selection.
void ShiftSelection(DialogItem& browser, int32_t from, int32_t by) {
  // Rows numbered below from keep their number. Later rows are renumbered by adding by. For
  // example, with selection {1, 4}, inserting at 2 (from 2, by 1) gives {1, 5}.
  std::set<int32_t> shifted;
  for (int32_t row : browser.selectedRows)
    if (row < from)
      shifted.insert(row);
    else if (row + by >= from)
      shifted.insert(row + by);
  browser.selectedRows = std::move(shifted);
}

int32_t PN_CDECL ServeInsertLBItem(int32_t dialog, int32_t item, int32_t index, const unsigned char* text) {
  DialogItem* found = Browser(dialog, item, "inserting a row");
  if (found == nullptr) return -1;
  const auto count = static_cast<int32_t>(found->rows.size());
  // The index may equal count, which appends the row. Any other index outside the range reports a
  // problem and returns -1, and neither the rows nor the selection change.
  if (index < 0 || index > count) {
    Dialogs().Problem("inserting a row: index " + DecimalText(index) + " of item " + DecimalText(item) +
                      " is outside 0 to " + DecimalText(count));
    return -1;
  }
  // The selection is shifted before the row goes in, so a selected row at the insert point moves
  // down with its content. Selection {2} with an insert at 2 becomes {3}, and the new row starts
  // unselected.
  ShiftSelection(*found, index, 1);
  // The new row holds a single cell, column 0, with the text. More cells appear only when
  // SetLBItemInfo writes past the end of the row.
  found->rows.insert(found->rows.begin() + index, std::vector<std::string>{FromCounted(text)});
  return index;
}

int32_t PN_CDECL ServeGetLBItemCount(int32_t dialog, int32_t item) {
  const DialogItem* found = Browser(dialog, item, "counting rows");
  return found == nullptr ? -1 : static_cast<int32_t>(found->rows.size());
}

int32_t PN_CDECL ServeDeleteLBItem(int32_t dialog, int32_t item, int32_t row) {
  DialogItem* found = Browser(dialog, item, "deleting a row");
  // A missing browser returns 0 without a message of its own here. A missing row is reported
  // before returning 0.
  if (found == nullptr) return 0;
  if (!HasRow(*found, row)) {
    Dialogs().Problem("deleting a row: item " + DecimalText(item) + " has no row " + DecimalText(row));
    return 0;
  }
  found->rows.erase(found->rows.begin() + row);
  // The deleted row's own selection is removed first, then the rows after it are renumbered down
  // by one.
  found->selectedRows.erase(row);
  ShiftSelection(*found, row + 1, -1);
  return 1;
}

int32_t PN_CDECL ServeDeleteAllLBItems(int32_t dialog, int32_t item) {
  DialogItem* found = Browser(dialog, item, "deleting all rows");
  if (found == nullptr) return 0;
  found->rows.clear();
  // Clearing the selection as well keeps selectedRows from naming rows that no longer exist.
  found->selectedRows.clear();
  return 1;
}

int32_t PN_CDECL ServeGetLBItemInfo(int32_t dialog, int32_t item, int32_t row, int32_t column,
                                    unsigned char* countedOut, int32_t* imageIndex) {
  const DialogItem* found = Browser(dialog, item, "reading a cell");
  // Rows can hold different numbers of cells. A column past the end of its row reads as an empty
  // string instead of failing, so column 3 of a one-cell row gives "". The text is written in
  // counted form into countedOut.
  if (found == nullptr || !HasRow(*found, row) || column < 0 || countedOut == nullptr) return 0;
  const std::vector<std::string>& cells = found->rows[static_cast<std::size_t>(row)];
  ToCounted(static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : std::string(),
            countedOut);
  // The browser keeps no images, so the image index is always answered as -1.
  if (imageIndex != nullptr) *imageIndex = -1;
  return 1;
}

int32_t PN_CDECL ServeSetLBItemInfo(int32_t dialog, int32_t item, int32_t row, int32_t column,
                                    const unsigned char* text, int32_t) {
  DialogItem* found = Browser(dialog, item, "setting a cell");
  if (found == nullptr) return 0;
  if (!HasRow(*found, row) || column < 0) {
    Dialogs().Problem("setting a cell: item " + DecimalText(item) + " has no cell " + DecimalText(row) + "," +
                      DecimalText(column));
    return 0;
  }
  std::vector<std::string>& cells = found->rows[static_cast<std::size_t>(row)];
  // Writing past the end of a row grows it and fills the gap with empty strings. Setting column 3
  // on a one-cell row leaves four cells, with 1 and 2 empty.
  if (cells.size() <= static_cast<std::size_t>(column)) cells.resize(static_cast<std::size_t>(column) + 1);
  cells[static_cast<std::size_t>(column)] = FromCounted(text);
  return 1;
}

int32_t PN_CDECL ServeIsLBItemSelected(int32_t dialog, int32_t item, int32_t row) {
  const DialogItem* found = Browser(dialog, item, "asking whether a row is selected");
  // A missing browser and an unselected or nonexistent row all answer 0.
  return found != nullptr && found->selectedRows.count(row) != 0 ? 1 : 0;
}

int32_t PN_CDECL ServeGetLBEventInfo(int32_t dialog, int32_t item, int32_t* eventType, int32_t* row, int32_t* column) {
  const DialogItem* found = Browser(dialog, item, "reading a list browser's event");
  // A negative eventRow is taken as no event. In that case, or when any output pointer is null,
  // nothing is written and 0 is returned.
  if (found == nullptr || found->eventRow < 0 || !eventType || !row || !column) return 0;
  *eventType = found->eventType;
  *row = found->eventRow;
  *column = found->eventColumn;
  return 1;
}

int32_t PN_CDECL ServeRefreshLB(int32_t dialog, int32_t item) {
  // Nothing is redrawn. The answer only says whether the browser exists.
  return Browser(dialog, item, "refreshing a list browser") != nullptr ? 1 : 0;
}

// Settings of list browsers that only Planora understands: recorded, answered neutrally.
void PN_CDECL ServeSelector934(int32_t dialog, int32_t item, int32_t) { Browser(dialog, item, "a list setting"); }
// Only the lookup happens. The value argument is discarded and 0 is returned whether or not the
// browser exists.
int32_t PN_CDECL ServeSelector1075(int32_t dialog, int32_t item, int32_t) {
  Browser(dialog, item, "a list setting");
  return 0;
}
int32_t PN_CDECL ServeSelector931(int32_t dialog, int32_t item, int32_t, int32_t) {
  // The kind is neither stored nor checked, and the answer is always 0.
  Browser(dialog, item, "a column kind");
  return 0;
}
void PN_CDECL ServeSelector997(int32_t dialog, int32_t item, int32_t, int32_t) {
  Browser(dialog, item, "a column setting");
}
int32_t PN_CDECL ServeSelector1116(int32_t dialog, int32_t item, int32_t) {
  Browser(dialog, item, "a column setting");
  return 0;
}

}  // namespace

// Each line binds one Planora service to the Serve function above. InstallDialogServices calls
// this with the other families.
void InstallDialogBrowserServices(Host& host) {
  InstallService<Svc::InsertLBColumn, &ServeInsertLBColumn>(host);
  InstallService<Svc::SelectLBItems, &ServeSelectLBItems>(host);
  InstallService<Svc::GetLBColumnCount, &ServeGetLBColumnCount>(host);
  InstallService<Svc::InsertLBItem, &ServeInsertLBItem>(host);
  InstallService<Svc::GetLBItemCount, &ServeGetLBItemCount>(host);
  InstallService<Svc::DeleteLBItem, &ServeDeleteLBItem>(host);
  InstallService<Svc::DeleteAllLBItems, &ServeDeleteAllLBItems>(host);
  InstallService<Svc::GetLBItemInfo, &ServeGetLBItemInfo>(host);
  InstallService<Svc::SetLBItemInfo, &ServeSetLBItemInfo>(host);
  InstallService<Svc::IsLBItemSelected, &ServeIsLBItemSelected>(host);
  InstallService<Svc::GetLBEventInfo, &ServeGetLBEventInfo>(host);
  InstallService<Svc::RefreshLB, &ServeRefreshLB>(host);
  InstallService<Svc::Selector934, &ServeSelector934>(host);
  InstallService<Svc::Selector1075, &ServeSelector1075>(host);
  InstallService<Svc::Selector931, &ServeSelector931>(host);
  InstallService<Svc::Selector997, &ServeSelector997>(host);
  InstallService<Svc::Selector1116, &ServeSelector1116>(host);
}

}  // namespace standin
