#pragma once
// The "{set alignments}" section: every alignment entry of every control but the left
// one, collected in ID order, then ordered by group number and written group by group,
// an empty line between groups.

#include <cstdint>
#include <vector>

#include "PNFC/Strings/TXString.h"
#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/IElementsListener.h"

namespace PLSExporter {

// One alignment entry of one control.
struct SAlignmentRecord {
  TXString group;  // the group as stored: orders and separates the groups
  int32_t edge = 0;
  int32_t mode = 0;
  TXString controlName;  // the control's name in the script, without the prefix
  TXString groupText;    // the group as the script writes it
};

class CAlignmentsExporter : public Formwright::IElementsListener {
 public:
  explicit CAlignmentsExporter(const CodeWriting::SExportContext* context) : naming_(*context) {}

  // Collects the control's entries in their order.
  void OnElement(Formwright::CFWControl* control) override;
  // Orders the collected entries and writes them.
  void WriteAlignments(CodeWriting::CGeneratedLines* lines);

  const std::vector<SAlignmentRecord>& Records() const { return records_; }

 private:
  void SortByGroupNumber();

  CodeWriting::CCodeNaming naming_;
  std::vector<SAlignmentRecord> records_;
};

// The script's own constants for an edge and a mode.
const char* AlignEdgeConstant(int32_t edge);
const char* AlignModeConstant(int32_t mode);

}  // namespace PLSExporter
