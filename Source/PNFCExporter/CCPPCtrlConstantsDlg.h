#pragma once
// Shows the control-ID constants of the active layer for copying into existing code:
// two radio buttons choose the form, #define lines (item 4) or an enumeration (item
// 5), and a multi-line text field (item 6) shows it. The field always shows the chosen
// form: what is typed into it is replaced at once. Nothing is handed back.

#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/PNDialog.h"

namespace UI {

class CCPPCtrlConstantsDlg : public PNFC::PNUI::PNDialog {
 public:
  // The two forms, lines ended by line feeds; the field shows them with carriage
  // returns and line feeds.
  CCPPCtrlConstantsDlg(const char* defineText, const char* enumText);
  ~CCPPCtrlConstantsDlg() override;

  bool CreateDialogLayout() override;
  void OnDDXInitialize() override;
  void OnUpdateUI() override;
  void OnInizializeContent() override;
  void DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs) override;

  // What the text field shows.
  const TXString& GetShownText() const { return shownText_; }

 private:
  static constexpr short kLayoutResource = 13100;
  static constexpr long kDefineFormItem = 4;
  static constexpr long kEnumFormItem = 5;
  static constexpr long kTextItem = 6;

  bool defineChosen_ = true;
  bool enumChosen_ = false;
  TXString shownText_;
  TXString defineText_;
  TXString enumText_;
};

}  // namespace UI
