#pragma once
// A user text that cannot take its place in generated code without changing the code's
// structure: a name with nothing of an identifier in it, a number that carries code, an
// ID no string list can index. Composing stops where such a text is met; the export
// shows the alert this carries and writes nothing.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace Formwright {
class CControlData;
}

namespace PLSExporter {

class CExportRefused {
 public:
  CExportRefused(const TXString& text, const TXString& advice) : text_(text), advice_(advice) {}

  // The name of a control is its only identifier in generated code.
  static CExportRefused ControlNameUnusable(const Formwright::CControlData& data);
  static CExportRefused LayoutNameUnusable(const TXString& name);
  // what: "name" or "type".
  static CExportRefused VariableUnusable(const TXString& variableName, const char* what, const TXString& text);
  // what names the setting, e.g. "width" or "horizontal offset".
  static CExportRefused NotANumber(const Formwright::CControlData& data, const char* what, const TXString& text);
  static CExportRefused IDTooLarge(const Formwright::CControlData& data);
  // A PlanoScript text cannot hold a line break. what names the text, e.g. "label".
  static CExportRefused LineBreakInText(const Formwright::CControlData& data, const char* what, const TXString& text);
  // The same for a text of the dialog's own, e.g. "OK text".
  static CExportRefused LineBreakInDialogText(const char* what, const TXString& text);

  const TXString& Text() const { return text_; }
  const TXString& Advice() const { return advice_; }

  // The critical alert that tells the user why nothing was written.
  void Show() const;

 private:
  TXString text_;
  TXString advice_;
};

}  // namespace PLSExporter
