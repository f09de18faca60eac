#pragma once
// The control constants of the CONST section: one "<prefix><name> = <ID>;" per control
// in ID order, the names padded to one width so the values stand in one column with the
// alignment constants above them.

#include <cstdint>

#include "Source/IElementsListener.h"
#include "Source/PLSExporter/CGeneratedLines.h"
#include "Source/PLSExporter/CPLSNaming.h"
#include "Source/PLSExporter/SExportContext.h"

namespace PLSExporter {

class CConstantExporter : public Formwright::IElementsListener {
 public:
  CConstantExporter(CGeneratedLines* lines, const SExportContext* context);

  // The width the names are padded to; 0 until set.
  void SetNameWidth(int32_t width) { nameWidth_ = width; }
  void OnElement(Formwright::CFWControl* control) override;

 private:
  CGeneratedLines* lines_;
  CPLSNaming naming_;
  int32_t nameWidth_ = 0;
};

}  // namespace PLSExporter
