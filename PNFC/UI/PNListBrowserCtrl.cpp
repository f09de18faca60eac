/*
 * Drives Planora's list browser item through host calls keyed by the dialog and item IDs. Cells
 * and columns are small value objects that carry their row or column index with those IDs, and
 * each of their calls goes straight to Planora. The control itself keeps one user-data pointer per
 * row, indexed by the row number InsertRow reports. Selected rows are walked with
 * GetFirstSelectedRow and then GetNextSelectedRow, each asking Planora row by row.
 */
#include "PNFC/UI/PNListBrowserCtrl.h"

#include "PNFC/Host/HostServices.h"

namespace PNFC::PNUI {

namespace {

// Planora's count of a list browser's rows; -1 when it gives none.
constexpr int16_t kNoCount = -1;
// The column kind a column has already; setting it again sends nothing.
constexpr long kPlainColumnKind = 1;

const unsigned char kNoText[1] = {0};

}  // namespace

// Takes the control ID before the dialog ID, the reverse of PNListBrowserColumn's constructor;
// GetCell passes them in this order.
PNListBrowserCell::PNListBrowserCell(short row, short column, long controlID, long dialogID)
    : row_(row), column_(column), controlID_(controlID), dialogID_(dialogID) {}

void PNListBrowserCell::SetText(const TXString& text) {
  HostSetLBItemInfo(gHostCallback, static_cast<int32_t>(dialogID_), static_cast<int32_t>(controlID_), row_, column_,
                    text.GetCountedString(), -1);
}

// The image value Planora writes is discarded; only the text is returned.
TXString PNListBrowserCell::GetText() const {
  unsigned char buffer[256] = {0};
  int32_t image = -1;
  if (!HostGetLBItemInfo(gHostCallback, static_cast<int32_t>(dialogID_), static_cast<int32_t>(controlID_), row_,
                         column_, buffer, &image))
    return TXString();
  return TXString(buffer);
}

PNListBrowserColumn::PNListBrowserColumn(short column, long dialogID, long controlID)
    : column_(column), dialogID_(dialogID), controlID_(controlID) {}

long PNListBrowserColumn::QueryHostColumnSetting() const {
  return HostSelector1116(gHostCallback, static_cast<int32_t>(dialogID_), static_cast<int32_t>(controlID_), column_);
}

void PNListBrowserColumn::ApplyHostColumnSetting(long value) {
  HostSelector997(gHostCallback, static_cast<int32_t>(dialogID_), static_cast<int32_t>(controlID_), column_,
                  static_cast<int32_t>(value));
}

void PNListBrowserColumn::SetHostColumnKind(long kind) {
  if (kind == kPlainColumnKind) return;
  HostSelector931(gHostCallback, static_cast<int32_t>(dialogID_), static_cast<int32_t>(controlID_), column_,
                  static_cast<int32_t>(kind));
}

// Returns true whatever Planora does with the creation.
bool PNListBrowserCtrl::CreateControl(PNDialog* dialog, short width, short height) {
  SetDialog(dialog);
  HostCreateListBrowser(gHostCallback, DialogID(), ItemID(), width, height);
  return true;
}

// The insert result is not checked; the handle names the old column count either way.
PNListBrowserColumn PNListBrowserCtrl::AddColumn(const TXString& title, short width) {
  const int16_t column = HostGetLBColumnCount(gHostCallback, DialogID(), ItemID());
  HostInsertLBColumn(gHostCallback, DialogID(), ItemID(), column, title.GetCountedString(), width);
  return GetColumn(column);
}

PNListBrowserColumn PNListBrowserCtrl::GetColumn(short column) {
  return PNListBrowserColumn(column, DialogID(), ItemID());
}

PNListBrowserColumn PNListBrowserCtrl::InsertColumn(short index, const TXString& title, short width) {
  HostInsertLBColumn(gHostCallback, DialogID(), ItemID(), index, title.GetCountedString(), width);
  return GetColumn(index);
}

short PNListBrowserCtrl::InsertRow(short index, const TXString& text, void* userData) {
  const int16_t row = HostInsertLBItem(gHostCallback, DialogID(), ItemID(), index, text.GetCountedString());
  // A refused row is no place to keep anything.
  if (row < 0) return -1;
  // The vector grows to the reported row plus one, with new slots null: row 5 into a vector of 2
  // grows it to 6, with slots 2 to 4 null.
  if (rowUserData_.size() < static_cast<std::size_t>(row) + 1) rowUserData_.resize(static_cast<std::size_t>(row) + 1);
  rowUserData_[static_cast<std::size_t>(row)] = userData;
  return row;
}

void* PNListBrowserCtrl::GetRowUserData(short row) const {
  return row >= 0 && static_cast<std::size_t>(row) < rowUserData_.size() ? rowUserData_[static_cast<std::size_t>(row)]
                                                                         : nullptr;
}

void PNListBrowserCtrl::SelectRows(long firstRow, long lastRow, bool select) {
  HostSelectLBItems(gHostCallback, DialogID(), ItemID(), static_cast<int32_t>(firstRow), static_cast<int32_t>(lastRow),
                    select);
}

// Keeps no user data and returns whatever Planora reports, a refusal included.
short PNListBrowserCtrl::AddRow(const TXString& text) {
  const short row = GetRowCount();
  return HostInsertLBItem(gHostCallback, DialogID(), ItemID(), row, text.GetCountedString());
}

PNListBrowserCell PNListBrowserCtrl::GetCell(short row, short column) {
  const int16_t count = HostGetLBItemCount(gHostCallback, DialogID(), ItemID());
  // When the count is known, empty rows are inserted from the count up to the row: count 2 and row
  // 4 insert rows 2, 3 and 4. A row below the count adds none.
  if (count != kNoCount)
    for (int32_t index = count; index <= row; ++index)
      HostInsertLBItem(gHostCallback, DialogID(), ItemID(), index, kNoText);
  return PNListBrowserCell(row, column, ItemID(), DialogID());
}

short PNListBrowserCtrl::GetRowCount() {
  const int16_t count = HostGetLBItemCount(gHostCallback, DialogID(), ItemID());
  // An unknown count reads as 0.
  return count == kNoCount ? 0 : count;
}

void PNListBrowserCtrl::DeleteRow(short row) { HostDeleteLBItem(gHostCallback, DialogID(), ItemID(), row); }

void PNListBrowserCtrl::DeleteAllRows() {
  HostDeleteAllLBItems(gHostCallback, DialogID(), ItemID());
  // Only this call clears the kept user data.
  rowUserData_.clear();
}

long PNListBrowserCtrl::GetFirstSelectedRow() {
  long row = 0;
  return FindSelectedFrom(row) ? row : -1;
}

// With rows 0 to 4 and rows 1 and 3 selected, starting from row 1 gives 3 and true; starting from
// row 3 gives false and leaves row at 5.
bool PNListBrowserCtrl::GetNextSelectedRow(long& row) {
  row += 1;
  return FindSelectedFrom(row);
}

bool PNListBrowserCtrl::FindSelectedFrom(long& row) {
  const int16_t count = HostGetLBItemCount(gHostCallback, DialogID(), ItemID());
  // An unknown count, or a start at or past the last row, finds nothing without asking Planora.
  if (count == kNoCount || row >= count) return false;
  // The search runs past the last row when none from here on is selected.
  while (row < count && !HostIsLBItemSelected(gHostCallback, DialogID(), ItemID(), static_cast<int32_t>(row))) ++row;
  return row < count;
}

long PNListBrowserCtrl::RedrawList() { return HostRefreshLB(gHostCallback, DialogID(), ItemID()); }

void PNListBrowserCtrl::ApplyHostListSetting(long value) {
  HostSelector934(gHostCallback, DialogID(), ItemID(), static_cast<int32_t>(value));
}

long PNListBrowserCtrl::QueryHostListSetting(long value) {
  return HostSelector1075(gHostCallback, DialogID(), ItemID(), static_cast<int32_t>(value));
}

}  // namespace PNFC::PNUI
