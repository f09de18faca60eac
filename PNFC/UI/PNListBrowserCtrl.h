#pragma once
// The list browser: rows and columns of cells, several rows selectable. Cells and
// columns are named by small values that stay valid while the dialog is open.

#include <cstdint>
#include <vector>

#include "PNFC/UI/PNControl.h"

namespace PNFC::PNUI {

class PNListBrowserCell {
 public:
  PNListBrowserCell(short row, short column, long controlID, long dialogID);
  void SetText(const TXString& text);
  // Empty when Planora does not answer.
  TXString GetText() const;
  short GetRow() const { return row_; }
  short GetColumn() const { return column_; }

 private:
  short row_;
  short column_;
  long controlID_;
  long dialogID_;
};

class PNListBrowserColumn {
 public:
  PNListBrowserColumn(short column, long dialogID, long controlID);
  long QueryHostColumnSetting() const;
  void ApplyHostColumnSetting(long value);
  // Kind 1 is the column's kind already: nothing is sent for it.
  void SetHostColumnKind(long kind);
  short GetColumnIndex() const { return column_; }

 private:
  short column_;
  long dialogID_;
  long controlID_;
};

class PNListBrowserCtrl : public PNControl {
 public:
  using PNControl::PNControl;
  virtual bool CreateControl(PNDialog* dialog, short width, short height);

  // The column at the index where it was inserted: the column count before the call.
  PNListBrowserColumn AddColumn(const TXString& title, short width);
  PNListBrowserColumn GetColumn(short column);
  // The column at the index; later columns move right.
  PNListBrowserColumn InsertColumn(short index, const TXString& title, short width);
  // A row at the index with the text in its first cell, keeping the user data with it;
  // the row Planora reports, or -1 when it made none (then nothing is kept).
  short InsertRow(short index, const TXString& text, void* userData);
  // The user data kept with the row by InsertRow; null for any other row.
  void* GetRowUserData(short row) const;
  // Selects (or deselects) the rows first to last.
  void SelectRows(long firstRow, long lastRow, bool select);
  // Adds a row at the end with the text in its first cell; the row Planora reports.
  short AddRow(const TXString& text);
  // Makes the row exist (empty rows are added up to it) and names the cell.
  PNListBrowserCell GetCell(short row, short column);
  short GetRowCount();
  void DeleteRow(short row);
  void DeleteAllRows();
  // -1 when no row is selected.
  long GetFirstSelectedRow();
  // Searches from the row after the given one and writes the row found back.
  bool GetNextSelectedRow(long& row);
  long RedrawList();
  void ApplyHostListSetting(long value);
  long QueryHostListSetting(long value);

 private:
  bool FindSelectedFrom(long& row);

  std::vector<void*> rowUserData_;
};

}  // namespace PNFC::PNUI
