#pragma once
// The dialog's texts: collected from every control (left controls included), ordered
// by ID, and written as the Rez file's STR# string lists, or for the test script as
// the PlanoScript function GetPlugInString. Text 1 is the OK text, 2 the Cancel text,
// 3 the title; from 4 on, text n is the label of the control with ID n, so
// that GetStr(<control constant>) finds it. The help texts follow, numbered alike,
// either in the same list after the last label or in a list of their own; then the
// layout's custom tables, in the list or each in a list of its own.

#include <cstdint>
#include <vector>

#include "Formwright/LayoutData/SResTable.h"
#include "PNFC/Strings/TXString.h"
#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/IElementsListener.h"

namespace Formwright {
class CControlData;
}

namespace PLSExporter {

struct STextRecord {
  uint32_t ID = 0;
  TXString label;
  TXString helpText;
  // The control the texts are from, which an alert refusing one of them names; the
  // control tree owns it and outlives the records.
  const Formwright::CControlData* control = nullptr;
};

class CTextsExporter : public Formwright::IElementsListener {
 public:
  explicit CTextsExporter(const CodeWriting::SExportContext* context) : context_(context), naming_(*context) {}

  // Takes the control's ID, label and help text. An ID that no string list can index
  // refuses the export.
  void OnElement(Formwright::CFWControl* control) override;
  // Orders the texts by ID.
  void OnEnd() override;

  void WriteStringLists(CodeWriting::CGeneratedLines* lines) const;
  // One item per number from 4 to the largest ID, the label of the control with that ID
  // or empty; counter is the number of the next item and goes up with every item.
  void WriteTextItems(CodeWriting::CGeneratedLines* lines, int32_t& counter) const;
  void WriteHelpItems(CodeWriting::CGeneratedLines* lines, int32_t& counter) const;
  void WriteTableItems(CodeWriting::CGeneratedLines* lines, int32_t& counter, const Formwright::SResTable& table) const;

  // GetPlugInString, which answers text n for the number textBase + n and help text n
  // for helpBase + n; numbers without a text get no branch. With the context's random
  // texts set, each control's label and help text become letters drawn from the seeded
  // generator (PNFC/Tools/RandomNumbers.h); the dialog's own texts stay.
  void WritePlugInStringFunction(CodeWriting::CGeneratedLines* lines, int32_t textBase, int32_t helpBase) const;

  const std::vector<STextRecord>& Records() const { return records_; }

 private:
  void WriteNumberedItems(CodeWriting::CGeneratedLines* lines, int32_t& counter, TXString STextRecord::*text) const;

  const CodeWriting::SExportContext* context_;
  CodeWriting::CCodeNaming naming_;
  std::vector<STextRecord> records_;
};

}  // namespace PLSExporter
