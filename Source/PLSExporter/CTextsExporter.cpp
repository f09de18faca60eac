#include "Source/PLSExporter/CTextsExporter.h"

#include <utility>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/CodeWriting/UserTextInCode.h"
#include "Source/ExchangeOrder.h"
#include "Source/PLSExporter/RezTemplates.h"

using CodeWriting::CCodeNaming;
using CodeWriting::CGeneratedLines;
using CodeWriting::RezComment;
using CodeWriting::RezLiteral;

namespace PLSExporter {

namespace T = Rez;

namespace {

// The first text of the dialog's list that belongs to a control.
constexpr uint32_t kFirstControlText = 4;

// Every item's number is a position in its list, which holds no more than 32767.
void WriteItem(CGeneratedLines* lines, const CCodeNaming& naming, int32_t number, const TXString& text) {
  lines->AddFormat(T::kItem, naming.StringPosition(number), RezLiteral(text).GetText());
}

void WriteEmptyItem(CGeneratedLines* lines, const CCodeNaming& naming, int32_t number) {
  lines->AddFormat(T::kEmptyItem, naming.StringPosition(number));
}

void CloseList(CGeneratedLines* lines) {
  lines->Add(T::kItemsClose);
  lines->Add(T::kListClose);
  lines->AddEmpty();
}

}  // namespace

void CTextsExporter::OnElement(Formwright::CFWControl* control) {
  const Formwright::CControlData* data = control != nullptr ? control->GetControlData() : nullptr;
  if (data == nullptr) return;
  records_.push_back({naming_.StringIndex(*data), data->label, data->helpText, data});
}

// Of two records of one ID only the first gets an item.
void CTextsExporter::OnEnd() {
  Formwright::OrderAsExchangeSortDoes(records_, [](const STextRecord& record) { return record.ID; });
}

// A record below the expected number has an ID under 4 or one seen before: it gets no item.
void CTextsExporter::WriteNumberedItems(CGeneratedLines* lines, int32_t& counter, TXString STextRecord::*text) const {
  uint32_t expected = kFirstControlText;
  std::size_t i = 0;
  while (i < records_.size()) {
    while (i < records_.size() && records_[i].ID < expected) ++i;
    if (i == records_.size()) break;
    if (records_[i].ID == expected) {
      WriteItem(lines, naming_, counter, records_[i].*text);
      ++i;
    } else {
      WriteEmptyItem(lines, naming_, counter);
    }
    ++counter;
    ++expected;
  }
}

void CTextsExporter::WriteTextItems(CGeneratedLines* lines, int32_t& counter) const {
  WriteNumberedItems(lines, counter, &STextRecord::label);
}

void CTextsExporter::WriteHelpItems(CGeneratedLines* lines, int32_t& counter) const {
  WriteNumberedItems(lines, counter, &STextRecord::helpText);
}

void CTextsExporter::WriteTableItems(CGeneratedLines* lines, int32_t& counter,
                                     const Formwright::SResTable& table) const {
  for (const Formwright::SResTableString& entry : table.Strings) WriteItem(lines, naming_, counter++, entry.Text);
}

void CTextsExporter::WriteStringLists(CGeneratedLines* lines) const {
  const Formwright::CLayoutData& layout = context_->fLayout;
  const TXString layoutName = RezLiteral(layout.Name);
  lines->AddFormat(T::kListOpen, naming_.TextListID(), layoutName.GetText());
  lines->Add(T::kItemsOpen);
  WriteItem(lines, naming_, 1, layout.OKText);
  WriteItem(lines, naming_, 2, layout.CancelText);
  WriteItem(lines, naming_, 3, layout.Title);
  int32_t counter = static_cast<int32_t>(kFirstControlText);
  WriteTextItems(lines, counter);

  // Help text n of the control with ID n: in a list of its own from 1, or in the text
  // list right after the last label, where the script's GetHelpStr adds the largest ID.
  int32_t help = counter;
  if (layout.HelpStrsInTable) {
    CloseList(lines);
    lines->AddFormat(T::kHelpListOpen, naming_.HelpListID(), layoutName.GetText());
    lines->Add(T::kItemsOpen);
    help = 1;
  } else {
    lines->Add(T::kHelpStringsComment);
  }
  WriteItem(lines, naming_, help, layout.OKHelpText);
  WriteItem(lines, naming_, help + 1, layout.CancelHelpText);
  WriteEmptyItem(lines, naming_, help + 2);  // the title has no help
  counter = help + 3;
  WriteHelpItems(lines, counter);

  for (const Formwright::SResTable& table : layout.GetTables()) {
    if (layout.TablesAddToDlgRes) {
      lines->AddFormat(T::kCustomTableComment, RezComment(table.Name).GetText());
    } else {
      counter = 1;
      CloseList(lines);
      lines->AddFormat(T::kListOpen, naming_.TableListID(table), RezLiteral(table.Name).GetText());
      lines->Add(T::kItemsOpen);
    }
    WriteTableItems(lines, counter, table);
  }
  CloseList(lines);
}

}  // namespace PLSExporter
