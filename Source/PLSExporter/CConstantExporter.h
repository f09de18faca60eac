#pragma once
// The control constants of the CONST section: one "<prefix><name> = <ID>;" per control
// in ID order, the names padded to one width so the values stand in one column with the
// alignment constants above them.

#include <cstdint>

#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/IElementsListener.h"

namespace PLSExporter {

class CConstantExporter : public Formwright::IElementsListener {
 public:
  CConstantExporter(CodeWriting::CGeneratedLines* lines, const CodeWriting::SExportContext* context);

  // The width the names are padded to; 0 until set.
  void SetNameWidth(int32_t width) { nameWidth_ = width; }
  void OnElement(Formwright::CFWControl* control) override;

 private:
  CodeWriting::CGeneratedLines* lines_;
  CodeWriting::CCodeNaming naming_;
  int32_t nameWidth_ = 0;
};

}  // namespace PLSExporter
