#pragma once
// The editor of a list browser's presentation: its two flags, its columns (name,
// width, type) and the cells of each column (text and two choices). It reads the
// control's value when it is made and writes it only through StorePresentation,
// which its caller runs after OK.
//
// The selected cell's flag and choices show in their items and are stored as they change.
//
// The cells shown are always those of the selected column: every step that changes
// which column is selected shows that column's width, type and cells, and with no
// column selected no cells are shown.

#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ListPresentation.h"
#include "PNFC/UI/PNDialog.h"

namespace Formwright::UI {

class CListBrowserPresDlg : public PNFC::PNUI::PNDialog {
 public:
  explicit CListBrowserPresDlg(CControlData& data);
  ~CListBrowserPresDlg() override;

  // The value becomes the flags and columns in the column format.
  void StorePresentation(CControlData& data) const;

  bool CreateDialogLayout() override;
  void OnDDXInitialize() override;
  void OnUpdateUI() override;
  void OnInizializeContent() override;
  void OnUnreadableNumbers(const std::vector<long>& controlIDs) override;
  void DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs) override;

 private:
  PNFC::PNUI::PNListBoxCtrl& ColumnList() { return *GetListBoxCtrlByID(kColumns); }
  PNFC::PNUI::PNListBoxCtrl& CellList() { return *GetListBoxCtrlByID(kCells); }
  // The selected column and cell, -1 when none (or when the list holds no such one).
  long SelectedColumn();
  long SelectedCell();
  SListBrowserColumn& Column(long c) { return columns_[static_cast<std::size_t>(c)]; }
  SListBrowserCell& Cell(long c, long i) { return Column(c).cells[static_cast<std::size_t>(i)]; }

  void ShowSelectedColumn();
  void ShowSelectedCell();
  void AddColumn();
  void RenameColumn();
  void DeleteColumn();
  void MoveColumn(long from, long to);
  void AddCell();
  void RenameCell();
  void DeleteCell();
  void MoveCell(long from, long to);

  static constexpr long kColumns = 7;
  static constexpr long kCells = 18;

  bool firstFlag_ = false;
  bool secondFlag_ = false;
  long width_ = 0;
  short type_ = 0;
  bool cellFlag_ = false;
  short firstChoice_ = 0;
  short secondChoice_ = 0;
  std::vector<SListBrowserColumn> columns_;
};

}  // namespace Formwright::UI
