#pragma once
// The control-ID constants of the C++ dialog class: one per control in ID order, the
// names padded to one width so the values stand in one column below kDialogID, kOK and
// kCancel. The left control's constant holds the item ID Planora gives it.
//
// Lines mode adds each control's #define to the source file's lines as the control is
// met. Text mode collects two texts, the #define lines and the lines of an enumeration,
// each line followed by the line end given.

#include <cstdint>

#include "PNFC/Strings/TXString.h"
#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/IElementsListener.h"

namespace PNFCExporter {

class CConstantExporter : public Formwright::IElementsListener {
 public:
  CConstantExporter(CodeWriting::CGeneratedLines* lines, const CodeWriting::SExportContext* context);
  CConstantExporter(const TXString& lineEnd, const CodeWriting::SExportContext* context);

  // The width the names are padded to; 0 until set.
  void SetPadWidth(int32_t width) { padWidth_ = width; }
  // The largest ID of the controls met, compared as unsigned numbers; 0 before any.
  uint32_t GetMaxID() const { return maxID_; }
  TXString GetDefineText() const { return defineText_; }
  TXString GetEnumText() const { return enumText_; }

  void OnElement(Formwright::CFWControl* control) override;

 private:
  CodeWriting::CGeneratedLines* lines_ = nullptr;
  CodeWriting::CCodeNaming naming_;
  TXString lineEnd_;
  int32_t padWidth_ = 0;
  uint32_t maxID_ = 0;
  TXString defineText_;
  TXString enumText_;
};

}  // namespace PNFCExporter
