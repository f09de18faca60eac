/*
 * Collects each alignment entry of every control except the left one as a record, then orders the
 * records by the integer value of their group. It writes one line per record and puts an empty
 * line between groups. WriteAlignments reorders records_ in place before writing, so Records()
 * shows the sorted order only once it has run.
 */
#include "Source/PLSExporter/CAlignmentsExporter.h"

#include <utility>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/CodeWriting/NumberPositions.h"
#include "Source/ExchangeOrder.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"

using CodeWriting::CGeneratedLines;
using CodeWriting::ENumberPosition;
using CodeWriting::NumberText;

namespace PLSExporter {

using Formwright::EAlignEdge;
using Formwright::EAlignMode;
namespace T = PLSScript;

// Any edge other than bottom, left or column, including a number outside the enum, writes the
// right edge's constant.
const char* AlignEdgeConstant(int32_t edge) {
  switch (static_cast<EAlignEdge>(edge)) {
    case EAlignEdge::kBottom:
      return T::kBottomName;
    case EAlignEdge::kLeft:
      return T::kLeftName;
    case EAlignEdge::kColumn:
      return T::kColumnName;
    default:
      return T::kRightName;
  }
}

// Any mode other than kShift writes the resize constant.
const char* AlignModeConstant(int32_t mode) {
  return static_cast<EAlignMode>(mode) == EAlignMode::kShift ? T::kShiftName : T::kResizeName;
}

// A null control, a control without data and the left control add nothing. A control with three
// entries adds three records, each carrying the control's script name.
void CAlignmentsExporter::OnElement(Formwright::CFWControl* control) {
  const Formwright::CControlData* data = control != nullptr ? control->GetControlData() : nullptr;
  if (data == nullptr || data->isLeftCtrl) return;
  for (const Formwright::SAlignmentEntry& entry : data->alignments) {
    SAlignmentRecord record;
    record.group = entry.group;
    record.edge = static_cast<int32_t>(entry.edge);
    record.mode = static_cast<int32_t>(entry.mode);
    record.controlName = naming_.ControlIdentifier(*data);
    record.groupText = NumberText(*data, ENumberPosition::kAlignmentGroup, entry.group);
    records_.push_back(record);
  }
}

// The script shows the order of the controls within a group as the sort yields it.
void CAlignmentsExporter::SortByGroupNumber() {
  Formwright::OrderAsExchangeSortDoes(records_,
                                      [](const SAlignmentRecord& record) { return record.group.ToInteger(); });
}

void CAlignmentsExporter::WriteAlignments(CGeneratedLines* lines) {
  SortByGroupNumber();
  const TXString prefix = naming_.Prefix();
  // Starting from "0" means a first record in group "0" opens no new group. The i != 0 test keeps
  // an empty line off the top in any case.
  TXString remembered("0");
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const SAlignmentRecord& record = records_[i];
    // Groups are told apart by their stored text, compared ignoring letter case, while the sort
    // ordered them by integer value.
    if (record.group.CompareNoCase(remembered.GetText()) != 0) {
      remembered = record.group;
      if (i != 0) lines->AddEmpty();
    }
    lines->AddFormat(T::kAlignItemEdge, prefix.GetText(), record.controlName.GetText(), AlignEdgeConstant(record.edge),
                     record.groupText.GetText(), AlignModeConstant(record.mode));
  }
}

}  // namespace PLSExporter
