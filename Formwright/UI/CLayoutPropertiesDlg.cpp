// The layout properties dialog: set-up, enabling, storing and the handlers of the
// alignments and the variables. The tables and strings are in CLayoutPropertiesTables.cpp.
#include "Formwright/UI/CLayoutPropertiesDlg.h"

#include <algorithm>
#include <cstdint>

#include "Formwright/ControlData/ControlEnums.h"
#include "Formwright/LayoutData/ResourceIDRange.h"
#include "Formwright/UI/DialogAlerts.h"
#include "Formwright/UI/DialogTexts.h"
#include "PNFC/Objects/HostSelectionOperations.h"

namespace Formwright::UI {

using PNFC::PNUI::PNDialogEventArgs;
using PNFC::PNUI::PNListBrowserCtrl;

namespace {

// The dialog resource that CreateDialogLayout builds the layout from.
constexpr short kLayoutResource = 12100;
// The string list holding the titles of the variables list's columns. It has the same number as
// the layout resource.
constexpr int32_t kVariableTitles = 12100;

// Items bound to the fields, and the items enabled with them.
enum : long {
  // Item numbers in the dialog resource. OnUpdateUI enables every number from kFirstVariableItem
  // through kVariableMacValue as one block, so any item placed in that span is switched with the
  // variable selection.
  kName = 8,
  kTitle = 10,
  kOKText = 12,
  kCancelText = 14,
  kHasHelp = 15,
  kResizableWidth = 16,
  kResizableHeight = 17,
  kStringsStartID = 19,
  kHelpStrsInTable = 20,
  kHelpStrStartIDLabel = 21,
  kHelpStrStartID = 22,
  kOKHelpText = 25,
  kCancelHelpText = 27,
  kFitToObjects = 31,
  kTablesAddToDlgRes = 33,
  kTableID = 36,
  kTableName = 37,
  kDeleteTable = 38,
  kStringText = 42,
  kStringConstant = 44,
  kDeleteString = 45,
  kFirstVariableItem = 50,
  kVariableName = 51,
  kVariableType = 53,
  kVariableWinValue = 55,
  kVariableMacValue = 57,
  kAddVariable = 58,
  kDeleteVariable = 59,
  kPrecode = 61,
  kFunctions = 63,
  kShowControlIDs = 66,
  kControlPrefix = 68,
  kExportXMLinPLS = 69,
  kExportResourcesInR = 70,
  kResourceConstantPrefix = 72,
};

// One list browser column: the string list and entry its title is read from, and its width in the
// list.
struct SColumn {
  int32_t list;
  int32_t entry;
  short width;
};

// The alignments list's columns in display order. Column 0 holds the row's group, and columns 1 to
// 4 take the mode, edge, control ID and constant name filled in OnInizializeContent.
constexpr SColumn kAlignmentColumns[] = {{kDialogTexts, 60, 80},
                                         {kDialogTexts, 61, 100},
                                         {kDialogTexts, 62, 100},
                                         {kDialogTexts, 63, 80},
                                         {kDialogTexts, 64, 100}};
// Listed in the order of the cells WriteVariableRow fills (name, Windows value, Mac value, type),
// not in the numeric order of the title entries.
constexpr SColumn kVariableColumns[] = {
    {kVariableTitles, 146, 80}, {kVariableTitles, 148, 100}, {kVariableTitles, 149, 100}, {kVariableTitles, 147, 100}};

// The command that makes Planora fit its view to the selected objects.
constexpr const char* kFitToObjectsCommand = "Fit to Objects";

// The column's title is built from its string list and entry, so each table row above gives one
// column.
void AddColumn(PNListBrowserCtrl& list, const SColumn& column) {
  list.AddColumn(TXString(column.list, column.entry), column.width);
}

// The ID fields, named as the dialog shows them.
const char* IDFieldName(long item) {
  // Any item other than the three ID fields maps to null. OnUnreadableNumbers drops those items,
  // and OnOKPressed only ever asks for the three.
  switch (item) {
    case kStringsStartID:
      return "Strings start ID";
    case kHelpStrStartID:
      return "Help strings start ID";
    case kTableID:
      return "Table ID";
    default:
      return nullptr;
  }
}

// The ID after another. None follows the largest there is: an ID derived from it stays
// the largest, which no resource can have, and never wraps round to the smallest.
long IDAfter(long ID) { return ID < INT32_MAX ? ID + 1 : ID; }

}  // namespace

// Every setting is copied into members, so edits stay inside the dialog until StoreLayoutData.
// With help strings outside the table and a strings start ID of 500, the help start ID becomes 501
// whatever the layout had stored.
CLayoutPropertiesDlg::CLayoutPropertiesDlg(const CLayoutData& data)
    : name_(data.Name),
      title_(data.Title),
      okText_(data.OKText),
      cancelText_(data.CancelText),
      hasHelp_(data.HasHelp),
      resizableWidth_(data.ResizableWidth),
      resizableHeight_(data.ResizableHeight),
      stringsStartID_(data.StringsStartID),
      helpStrsInTable_(data.HelpStrsInTable),
      helpStrStartID_(data.HelpStrStartID),
      okHelpText_(data.OKHelpText),
      cancelHelpText_(data.CancelHelpText),
      tablesAddToDlgRes_(data.TablesAddToDlgRes),
      showControlIDs_(data.GetShowControlIDs()),
      controlPrefix_(data.ControlPrefix),
      resourceConstantPrefix_(data.ResourceConstantPrefix),
      exportXMLinPLS_(data.GetExportXMLinPLS()),
      exportResourcesInR_(data.GetExportResourcesInR()),
      precode_(data.Precode),
      functions_(data.Functions),
      tables_(data.GetTables()),
      variables_(data.GetVariables()) {
  // Help strings kept outside the table follow the dialog's own strings directly.
  if (!helpStrsInTable_) helpStrStartID_ = IDAfter(stringsStartID_);
}

CLayoutPropertiesDlg::~CLayoutPropertiesDlg() = default;

// Rows reach the list only in OnInizializeContent, so rows appended after the dialog is shown
// never appear. Row order must match the list's row order, because OnFitToObjects indexes this
// vector by list row.
void CLayoutPropertiesDlg::AddAlignmentRow(const SAlignmentRow& row) { alignmentRows_.push_back(row); }

// The stored IDs are narrowed from long to int32_t. OnOKPressed has already checked them before
// the dialog closes. The table, string and variable edit fields are not stored: they only reflect
// the selected entry, whose changes already went into tables_ and variables_.
void CLayoutPropertiesDlg::StoreLayoutData(CLayoutData& data) const {
  data.Name = name_;
  data.Title = title_;
  data.OKText = okText_;
  data.CancelText = cancelText_;
  data.HasHelp = hasHelp_;
  data.StringsStartID = static_cast<int32_t>(stringsStartID_);
  data.HelpStrsInTable = helpStrsInTable_;
  data.HelpStrStartID = static_cast<int32_t>(helpStrStartID_);
  data.OKHelpText = okHelpText_;
  data.CancelHelpText = cancelHelpText_;
  data.ResizableWidth = resizableWidth_;
  data.ResizableHeight = resizableHeight_;
  data.ControlPrefix = controlPrefix_;
  data.ResourceConstantPrefix = resourceConstantPrefix_;
  data.TablesAddToDlgRes = tablesAddToDlgRes_;
  data.Precode = precode_;
  data.Functions = functions_;
  data.SetShowControlIDs(showControlIDs_);
  data.SetExportXMLinPLS(exportXMLinPLS_);
  data.SetTables(tables_);
  data.SetExportResourcesInR(exportResourcesInR_);
  data.SetVariables(variables_);
}

bool CLayoutPropertiesDlg::CreateDialogLayout() { return CreateDialogLayoutFromRsrc(kLayoutResource); }

// Every text item is read and written through the exchange of texts of any length:
// the short one stops at 255 characters and would cut a longer name or title without
// a word, losing what the user typed.
void CLayoutPropertiesDlg::OnDDXInitialize() {
  constexpr bool kAnyLength = true;
  AddDDX_EditText(kName, &name_, kAnyLength);
  AddDDX_EditText(kTitle, &title_, kAnyLength);
  AddDDX_EditText(kOKText, &okText_, kAnyLength);
  AddDDX_EditText(kCancelText, &cancelText_, kAnyLength);
  AddDDX_CheckButton(kHasHelp, &hasHelp_);
  AddDDX_CheckButton(kResizableWidth, &resizableWidth_);
  AddDDX_CheckButton(kResizableHeight, &resizableHeight_);
  // Integer items that do not hold a whole number are reported by item number through
  // OnUnreadableNumbers.
  AddDDX_EditInteger(kStringsStartID, &stringsStartID_);
  AddDDX_CheckButton(kHelpStrsInTable, &helpStrsInTable_);
  AddDDX_EditInteger(kHelpStrStartID, &helpStrStartID_);
  AddDDX_EditText(kOKHelpText, &okHelpText_, true);
  AddDDX_EditText(kCancelHelpText, &cancelHelpText_, true);
  AddDDX_CheckButton(kTablesAddToDlgRes, &tablesAddToDlgRes_);
  // tableID_ and tableName_ reflect the selected table row. Only OnTableIDChanged and
  // OnTableNameChanged write them into tables_ (or make a new table from the placeholder).
  AddDDX_EditInteger(kTableID, &tableID_);
  AddDDX_EditText(kTableName, &tableName_, kAnyLength);
  AddDDX_EditText(kStringText, &stringText_, kAnyLength);
  AddDDX_EditText(kStringConstant, &stringConstant_, kAnyLength);
  AddDDX_CheckButton(kShowControlIDs, &showControlIDs_);
  AddDDX_EditText(kControlPrefix, &controlPrefix_, kAnyLength);
  AddDDX_EditText(kResourceConstantPrefix, &resourceConstantPrefix_, kAnyLength);
  AddDDX_CheckButton(kExportXMLinPLS, &exportXMLinPLS_);
  AddDDX_CheckButton(kExportResourcesInR, &exportResourcesInR_);
  // These four fields reflect the selected variable. OnVariablesListEvent loads them and
  // OnVariableEdited writes all four back.
  AddDDX_EditText(kVariableName, &variableName_, kAnyLength);
  AddDDX_EditText(kVariableType, &variableType_, kAnyLength);
  AddDDX_EditText(kVariableWinValue, &variableWinValue_, kAnyLength);
  AddDDX_EditText(kVariableMacValue, &variableMacValue_, kAnyLength);
  AddDDX_EditText(kPrecode, &precode_, true);
  AddDDX_EditText(kFunctions, &functions_, true);
}

void CLayoutPropertiesDlg::OnInizializeContent() {
  // The base set-up runs first. FillTables then adds the tables list's columns, one row per table
  // and the trailing placeholder.
  PNDialog::OnInizializeContent();
  FillTables();

  // The strings list gets its columns here only once. FillStrings only adds rows, and ShowTable
  // clears rows, not columns.
  PNListBrowserCtrl& strings = Strings();
  strings.ApplyHostListSetting(1);
  strings.AddColumn(TXString(kDialogTexts, 53), 50).ApplyHostColumnSetting(1);
  strings.AddColumn(TXString(kDialogTexts, 54), 180);
  strings.AddColumn(TXString(kDialogTexts, 65), 200);
  strings.QueryHostListSetting(1);
  PNFC::PNUI::PNListBrowserColumn first = strings.GetColumn(0);
  first.SetHostColumnKind(6);
  first.QueryHostColumnSetting();

  PNListBrowserCtrl& alignments = *GetListBrowserCtrlByID(kAlignmentsList);
  for (const SColumn& column : kAlignmentColumns) AddColumn(alignments, column);
  // One list row per alignment row, in vector order. Mode and edge are stored as numbers and shown
  // as their names; the control ID is shown in decimal.
  for (const SAlignmentRow& row : alignmentRows_) {
    const short at = alignments.AddRow(row.group);
    alignments.GetCell(at, 1).SetText(AlignModeToString(static_cast<EAlignMode>(row.mode)));
    alignments.GetCell(at, 2).SetText(AlignEdgeToString(static_cast<EAlignEdge>(row.edge)));
    alignments.GetCell(at, 3).SetText(DecimalText(row.controlID));
    // The fixed letter, not the layout's control prefix: the list names the constants
    // the way the user knows the controls.
    TXString name("k");
    name.Append(row.controlName.GetText());
    alignments.GetCell(at, 4).SetText(name);
  }

  PNListBrowserCtrl& variables = Variables();
  for (const SColumn& column : kVariableColumns) AddColumn(variables, column);
  // Rows are appended in vector order, so a row index is also the index into variables_.
  // IsVariable and every variable handler rely on this.
  for (std::size_t i = 0; i < variables_.size(); ++i) WriteVariableRow(variables.AddRow(TXString()), variables_[i]);
}

void CLayoutPropertiesDlg::OnUpdateUI() {
  PNDialog::OnUpdateUI();
  EnableControl(kHelpStrStartIDLabel, helpStrsInTable_);
  EnableControl(kHelpStrStartID, helpStrsInTable_);
  // -1 means no table row is chosen. The placeholder row is not a table but is not -1 either, so
  // it turns on the ID and name fields used to make a new table, while the strings list and Delete
  // stay off.
  const long table = SelectedTable();
  EnableControl(kStringsList, IsTable(table));
  // The table ID is not editable while the tables are added to the dialog's own resource.
  EnableControl(kTableID, !tablesAddToDlgRes_ && table != -1);
  EnableControl(kTableName, table != -1);
  EnableControl(kDeleteTable, IsTable(table));
  // Any chosen string row, the placeholder included, lets the text be typed. Only a real string of
  // the chosen table can be deleted.
  EnableControl(kStringText, SelectedString() != -1);
  EnableControl(kDeleteString, IsString(table, SelectedString()));
  const bool variable = IsVariable(SelectedVariable());
  EnableControl(kDeleteVariable, variable);
  // Items 50 to 57 are enabled together, labels included, whenever a real variable is selected.
  for (long item = kFirstVariableItem; item <= kVariableMacValue; ++item) EnableControl(item, variable);
}

// Only the three ID fields have names here. Other unreadable items are dropped before the alert is
// built.
void CLayoutPropertiesDlg::OnUnreadableNumbers(const std::vector<long>& controlIDs) {
  std::vector<TXString> names;
  for (const long id : controlIDs)
    if (const char* name = IDFieldName(id)) names.emplace_back(name);
  AlertNotWholeNumbers(names);
}

// The help strings' start ID is the user's only while they are kept in a table of
// their own. Otherwise its field is off, the exports place the help texts in the text
// list, and the ID stored follows the strings' start ID as it is stored, never wrapped.
void CLayoutPropertiesDlg::OnOKPressed() {
  // Every out-of-range field is collected so a single alert names them all.
  std::vector<TXString> names;
  if (!IsResourceID(stringsStartID_)) names.emplace_back(IDFieldName(kStringsStartID));
  // The help strings' start ID is checked only while it is the user's.
  if (helpStrsInTable_ && !IsResourceID(helpStrStartID_)) names.emplace_back(IDFieldName(kHelpStrStartID));
  // A single table with an unusable ID is enough, and "Table ID" is named once however many tables
  // fail.
  if (std::any_of(tables_.begin(), tables_.end(), [](const SResTable& table) { return !IsResourceID(table.ID); }))
    names.emplace_back(IDFieldName(kTableID));
  if (!names.empty()) {
    AlertIDsOutOfRange(names, "a resource ID lies between -32768 and 32767");
    // Returning before the base call keeps the dialog open, so the caller never reaches
    // StoreLayoutData with these values.
    return;
  }
  // The strings start ID may have changed since construction. A start ID changed to 700 stores 701
  // as the help strings' start ID.
  if (!helpStrsInTable_) helpStrStartID_ = IDAfter(stringsStartID_);
  PNDialog::OnOKPressed();
}

// The string text and constant share one handler, as do the four variable fields. The alignments
// list has no entry: only the Fit to Objects button reads its selection.
EVENT_DISPATCH_MAP_BEGIN(CLayoutPropertiesDlg);
ADD_DISPATCH_EVENT(kFitToObjects, OnFitToObjects);
ADD_DISPATCH_EVENT(kTablesList, OnTablesListEvent);
ADD_DISPATCH_EVENT(kTableID, OnTableIDChanged);
ADD_DISPATCH_EVENT(kTableName, OnTableNameChanged);
ADD_DISPATCH_EVENT(kDeleteTable, OnDeleteTable);
ADD_DISPATCH_EVENT(kStringsList, OnStringsListEvent);
ADD_DISPATCH_EVENT(kStringText, OnStringEdited);
ADD_DISPATCH_EVENT(kStringConstant, OnStringEdited);
ADD_DISPATCH_EVENT(kDeleteString, OnDeleteString);
ADD_DISPATCH_EVENT(kVariablesList, OnVariablesListEvent);
ADD_DISPATCH_EVENT(kVariableName, OnVariableEdited);
// The type is an edit box of its own here: a type typed alone is kept as well.
ADD_DISPATCH_EVENT(kVariableType, OnVariableEdited);
ADD_DISPATCH_EVENT(kVariableWinValue, OnVariableEdited);
ADD_DISPATCH_EVENT(kVariableMacValue, OnVariableEdited);
ADD_DISPATCH_EVENT(kAddVariable, OnAddVariable);
ADD_DISPATCH_EVENT(kDeleteVariable, OnDeleteVariable);
EVENT_DISPATCH_MAP_END;

// The host's selection is cleared even when no alignment row is chosen. The loop selects the
// object of each chosen row in turn, because GetNextSelectedRow advances row in place. The walk
// stops at the last selection or at a row past alignmentRows_, and only then is the fit command
// run.
void CLayoutPropertiesDlg::OnFitToObjects(long, PNDialogEventArgs&) {
  PNFC::PNObjects::ClearSelection();
  PNListBrowserCtrl& alignments = *GetListBrowserCtrlByID(kAlignmentsList);
  long row = alignments.GetFirstSelectedRow();
  if (row == -1) return;
  while (row >= 0 && row < static_cast<long>(alignmentRows_.size())) {
    PNFC::PNObjects::SelectObject(alignmentRows_[static_cast<std::size_t>(row)].object);
    if (!alignments.GetNextSelectedRow(row)) break;
  }
  PNFC::PNObjects::RunCommandByName(kFitToObjectsCommand);
}

// Choosing no variable leaves the fields as they were. Otherwise the four fields take the
// variable's values and ExchangeDDX(true) shows them.
void CLayoutPropertiesDlg::OnVariablesListEvent(long, PNDialogEventArgs&) {
  const long row = SelectedVariable();
  if (!IsVariable(row)) return;
  const SLayoutVariable& variable = variables_[static_cast<std::size_t>(row)];
  variableName_ = variable.Name;
  variableType_ = variable.Type;
  variableWinValue_ = variable.WinValue;
  variableMacValue_ = variable.MacValue;
  ExchangeDDX(true);
}

// All four fields are written back on any one edit, so they must still hold the selected
// variable's values. OnVariablesListEvent makes sure of that when the selection changes.
void CLayoutPropertiesDlg::OnVariableEdited(long, PNDialogEventArgs&) {
  const long row = SelectedVariable();
  if (!IsVariable(row)) return;
  SLayoutVariable& variable = variables_[static_cast<std::size_t>(row)];
  variable.Name = variableName_;
  variable.Type = variableType_;
  variable.WinValue = variableWinValue_;
  variable.MacValue = variableMacValue_;
  WriteVariableRow(row, variable);
  Variables().RedrawList();
}

// The new variable's row is appended last, so its index equals its place in variables_. It is not
// selected, so the fields keep showing the previous variable.
void CLayoutPropertiesDlg::OnAddVariable(long, PNDialogEventArgs&) {
  SLayoutVariable variable;
  variable.Name = "Variable";
  variable.Type = "INTEGER";
  variable.WinValue = "0";
  variable.MacValue = "0";
  variables_.push_back(variable);
  WriteVariableRow(Variables().AddRow(TXString()), variable);
  Variables().RedrawList();
}

// The vector entry and the list row are removed at the same index, which keeps both in step.
void CLayoutPropertiesDlg::OnDeleteVariable(long, PNDialogEventArgs&) {
  const long row = SelectedVariable();
  if (!IsVariable(row)) return;
  variables_.erase(variables_.begin() + row);
  Variables().DeleteRow(static_cast<short>(row));
  Variables().RedrawList();
}

// A negative row, from an AddRow that gave none, is skipped. A variable named Variable shows as
// $Variable, and the type goes in the last column although the fields list it second.
void CLayoutPropertiesDlg::WriteVariableRow(long row, const SLayoutVariable& variable) {
  if (row < 0) return;
  PNListBrowserCtrl& list = Variables();
  const auto at = static_cast<short>(row);
  TXString name;
  name.Format("$%s", variable.Name.GetText());
  list.GetCell(at, 0).SetText(name);
  list.GetCell(at, 1).SetText(variable.WinValue);
  list.GetCell(at, 2).SetText(variable.MacValue);
  list.GetCell(at, 3).SetText(variable.Type);
}

}  // namespace Formwright::UI
