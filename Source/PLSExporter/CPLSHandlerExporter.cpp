/*
 * Writes the test script's set-up branch, which puts each control into its designed starting
 * state. A traversal calls OnBegin, then OnElement for each control, then OnEnd. OnElement hands
 * the control to Accept, which calls back the Visit method for the control's class. Every visit
 * first writes disable and hide lines through WriteItemState, then the control's own state: its
 * check value, list choices, list browser columns and cells, or shown swap pane. Lines are written
 * only while pass_ equals kSetupPass, and OnEnd resets pass_ to 0, so SetPass must come before
 * each walk.
 */
#include "Source/PLSExporter/CPLSHandlerExporter.h"

#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ListPresentation.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/CodeWriting/UserTextInCode.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"
#include "Source/PLSExporter/TestScriptTemplates.h"

using CodeWriting::CGeneratedLines;
using CodeWriting::kLeftControlItemID;
using CodeWriting::PLSLiteral;
using CodeWriting::SExportContext;

namespace PLSExporter {

using Formwright::CControlData;
namespace T = TestScript;

namespace {

// Maps a flag to the script's true or false literal for the check-state lines.
const char* TrueOrFalse(bool flag) { return flag ? PLSScript::kTrue : PLSScript::kFalse; }

// The stored value counts a swap control's panes from 0, the script from 1.
int32_t ShownPane(const CControlData& data) {
  // An empty stored value shows pane 1, the same pane a stored 0 gives.
  if (data.value.GetLength() == 0) return 1;
  // Unsigned, so that the largest stored number wraps round instead of overflowing.
  return static_cast<int32_t>(static_cast<uint32_t>(data.value.ToInteger()) + 1u);
}

}  // namespace

CPLSHandlerExporter::CPLSHandlerExporter(CGeneratedLines* lines, const SExportContext* context)
    : lines_(lines), naming_(*context) {}

void CPLSHandlerExporter::OnBegin() {
  // OnEnd tests the same pass, so the branch header and its end are always written as a pair.
  if (pass_ == kSetupPass) lines_->Add(T::kSetupBranch);
}

void CPLSHandlerExporter::OnEnd() {
  if (pass_ == kSetupPass) lines_->Add(T::kSetupBranchEnd);
  // Resetting to 0 ends the pass: a further walk writes nothing until SetPass sets it again.
  pass_ = 0;
}

void CPLSHandlerExporter::OnElement(Formwright::CFWControl* control) {
  // A null control is skipped; Accept dispatches to the Visit method that matches the control's
  // class.
  if (pass_ == kSetupPass && control != nullptr) control->Accept(this);
}

TXString CPLSHandlerExporter::MakeItemID(const CControlData& data) const {
  if (!data.isLeftCtrl) return naming_.ControlName(data);
  TXString itemID;
  // The left control is addressed by its fixed numeric item ID, formatted as decimal text, instead
  // of by a constant name.
  itemID.Format("%d", kLeftControlItemID);
  return itemID;
}

void CPLSHandlerExporter::WriteItemState(const CControlData& data) {
  // An enabled, visible control gets no line here, so a control with default settings writes
  // nothing.
  if (!data.enabled) lines_->AddFormat(T::kDisableItem, MakeItemID(data).GetText());
  if (!data.visible) lines_->AddFormat(T::kHideItem, MakeItemID(data).GetText());
}

void CPLSHandlerExporter::WriteCheckState(const CControlData& data) {
  WriteItemState(data);
  // The check value follows the disable and hide lines, e.g. a checked box gives its boolean line
  // with the true literal.
  lines_->AddFormat(T::kSetBooleanItem, MakeItemID(data).GetText(), TrueOrFalse(data.checkValue));
}

void CPLSHandlerExporter::WriteChoices(const CControlData& data) {
  WriteItemState(data);
  std::vector<TXString> items;
  // The control's value holds all its list items in one text; ParseListItems splits it into
  // separate items.
  Formwright::ParseListItems(data.value, items);
  const TXString item = MakeItemID(data);
  // Each choice is added at its own index: items "A" and "B" give two add-choice lines, with 0 and
  // then 1.
  for (std::size_t i = 0; i < items.size(); ++i)
    lines_->AddFormat(T::kAddChoice, item.GetText(), PLSLiteral(data, "list item", items[i]).GetText(),
                      static_cast<int32_t>(i));
}

void CPLSHandlerExporter::VisitAny(CControlData* data) { WriteItemState(*data); }
// All five check-type classes share WriteCheckState, which writes checkValue as true or false.
void CPLSHandlerExporter::VisitCheckBox(CControlData* data) { WriteCheckState(*data); }
void CPLSHandlerExporter::VisitThreeStateCheckBox(CControlData* data) { WriteCheckState(*data); }
void CPLSHandlerExporter::VisitRadioButton(CControlData* data) { WriteCheckState(*data); }
void CPLSHandlerExporter::VisitCheckGroup(CControlData* data) { WriteCheckState(*data); }
void CPLSHandlerExporter::VisitRadioGroup(CControlData* data) { WriteCheckState(*data); }
// List boxes, text pop-ups and pull-down menu groups share WriteChoices.
void CPLSHandlerExporter::VisitListBox(CControlData* data) { WriteChoices(*data); }
void CPLSHandlerExporter::VisitTextPopup(CControlData* data) { WriteChoices(*data); }
void CPLSHandlerExporter::VisitPullDownMenuGroup(CControlData* data) { WriteChoices(*data); }

void CPLSHandlerExporter::VisitSwapControl(CControlData* data) {
  WriteItemState(*data);
  // ShownPane turns the stored 0-based value into the script's 1-based one, so a stored "2" shows
  // pane 3.
  lines_->AddFormat(T::kDisplayTabPane, MakeItemID(*data).GetText(), ShownPane(*data));
}

// The columns first; then the rows of the first column, each inserted at the top, so
// from the last cell to the first; then every further column's cells by row. Only the
// cells' texts are set up: their flags and choices are the browser's own.
void CPLSHandlerExporter::VisitListBrowser(CControlData* data) {
  WriteItemState(*data);
  bool firstFlag = false;
  bool secondFlag = false;
  std::vector<Formwright::SListBrowserColumn> columns;
  // Fills columns with each column's name, width and cells, all parsed from the control's value.
  Formwright::ParseListBrowserPresentation(data->value, firstFlag, secondFlag, columns);
  const TXString item = MakeItemID(*data);

  // The columns are inserted first, because the row and cell lines below refer to them by index.
  for (std::size_t i = 0; i < columns.size(); ++i)
    lines_->AddFormat(T::kInsertLBColumn, item.GetText(), static_cast<int32_t>(i),
                      PLSLiteral(*data, "list-browser column name", columns[i].name).GetText(), columns[i].width);

  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::vector<Formwright::SListBrowserCell>& cells = columns[i].cells;
    for (std::size_t j = 0; j < cells.size(); ++j) {
      // Each row of column 0 is inserted at position 0, so the cells are taken from last to first:
      // cells A, B, C are inserted as C, B, A, which leaves A at row 0.
      if (i == 0) {
        const TXString text = PLSLiteral(*data, "list-browser cell", cells[cells.size() - 1 - j].text);
        lines_->AddFormat(T::kInsertLBItem, item.GetText(), 0, text.GetText());
      } else {
        const TXString text = PLSLiteral(*data, "list-browser cell", cells[j].text);
        // The rows already exist from column 0, so the other columns only set the text of row j in
        // column i.
        lines_->AddFormat(T::kSetLBItemInfo, item.GetText(), static_cast<int32_t>(j), static_cast<int32_t>(i),
                          text.GetText());
      }
    }
  }
}

}  // namespace PLSExporter
