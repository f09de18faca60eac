#pragma once
// The layout properties dialog: the dialog-wide settings of a layout (names, texts,
// help and resize flags, string ID ranges, prefixes, precode and functions, the code
// generation options), its resource string tables with their strings, its variables,
// and, read-only, every alignment entry of its controls, whose objects it can select
// and fit the view to.
//
// The dialog works on copies: nothing reaches the layout settings before
// StoreLayoutData, which the caller runs only when the user left with OK. Each list
// of tables and of strings ends with a placeholder row while the dialog runs; choosing
// it and typing a name or an ID (a string text) makes a new table (string).

#include <cstdint>
#include <vector>

#include "Formwright/LayoutData/CLayoutData.h"
#include "Formwright/UI/SAlignmentRow.h"
#include "PNFC/UI/PNDialog.h"

namespace Formwright::UI {

class CLayoutPropertiesDlg : public PNFC::PNUI::PNDialog {
 public:
  explicit CLayoutPropertiesDlg(const CLayoutData& data);
  ~CLayoutPropertiesDlg() override;

  // Appends a row to the list of alignments; called before the dialog runs.
  void AddAlignmentRow(const SAlignmentRow& row);
  // Copies the dialog's values into the settings. Namespace and the alignments stay.
  void StoreLayoutData(CLayoutData& data) const;

  bool CreateDialogLayout() override;
  void OnDDXInitialize() override;
  void OnUpdateUI() override;
  void OnInizializeContent() override;
  // OK is refused while a string list's or a table's ID is none a resource can have.
  void OnOKPressed() override;
  void OnUnreadableNumbers(const std::vector<long>& controlIDs) override;
  DEFINE_EVENT_DISPATH_MAP;

  void OnFitToObjects(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnTablesListEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnTableIDChanged(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnTableNameChanged(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnDeleteTable(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnStringsListEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnStringEdited(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnDeleteString(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnVariablesListEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnVariableEdited(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnAddVariable(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);
  void OnDeleteVariable(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs);

 private:
  PNFC::PNUI::PNListBrowserCtrl& Tables() { return *GetListBrowserCtrlByID(kTablesList); }
  PNFC::PNUI::PNListBrowserCtrl& Strings() { return *GetListBrowserCtrlByID(kStringsList); }
  PNFC::PNUI::PNListBrowserCtrl& Variables() { return *GetListBrowserCtrlByID(kVariablesList); }
  // The first selected row of the list, -1 when none.
  long SelectedTable() { return Tables().GetFirstSelectedRow(); }
  long SelectedString() { return Strings().GetFirstSelectedRow(); }
  long SelectedVariable() { return Variables().GetFirstSelectedRow(); }
  bool IsTable(long row) const { return row >= 0 && row < static_cast<long>(tables_.size()); }
  bool IsString(long table, long row) const {
    return IsTable(table) && row >= 0 &&
           row < static_cast<long>(tables_[static_cast<std::size_t>(table)].Strings.size());
  }
  bool IsVariable(long row) const { return row >= 0 && row < static_cast<long>(variables_.size()); }

  void FillTables();
  void FillStrings(long table);
  void ShowTable(long row);
  void WriteTableRow(long row, const SResTable& table);
  void WriteStringRow(long row, long number, const SResTableString& string);
  void WriteVariableRow(long row, const SLayoutVariable& variable);
  void AppendTablePlaceholder();
  void AppendStringPlaceholder();
  // A new table from the table fields, written into the placeholder row it replaces.
  void AddTableAt(long row);

  static constexpr long kAlignmentsList = 30;
  static constexpr long kTablesList = 35;
  static constexpr long kStringsList = 40;
  static constexpr long kVariablesList = 48;

  TXString name_;
  TXString title_;
  TXString okText_;
  TXString cancelText_;
  bool hasHelp_ = false;
  bool resizableWidth_ = false;
  bool resizableHeight_ = false;
  long stringsStartID_ = 0;
  bool helpStrsInTable_ = false;
  long helpStrStartID_ = 0;
  TXString okHelpText_;
  TXString cancelHelpText_;
  bool tablesAddToDlgRes_ = false;
  long tableID_ = 0;
  TXString tableName_;
  TXString stringText_;
  TXString stringConstant_;
  bool showControlIDs_ = false;
  TXString controlPrefix_;
  TXString resourceConstantPrefix_;
  bool exportXMLinPLS_ = false;
  bool exportResourcesInR_ = false;
  TXString variableName_;
  TXString variableType_;
  TXString variableWinValue_;
  TXString variableMacValue_;
  TXString precode_;
  TXString functions_;
  std::vector<SResTable> tables_;
  std::vector<SAlignmentRow> alignmentRows_;
  std::vector<SLayoutVariable> variables_;
};

}  // namespace Formwright::UI
