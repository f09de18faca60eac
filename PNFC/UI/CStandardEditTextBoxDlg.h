#pragma once
// The framework's ready-made prompt for one line of text, built in code: a label
// (item 4) above an edit box (item 5). OK is enabled exactly while the box holds text.

#include "PNFC/UI/PNDialog.h"

namespace PNFC::PNUI {

class CStandardEditTextBoxDlg : public PNDialog {
 public:
  CStandardEditTextBoxDlg(const TXString& title, const TXString& label, const TXString& text, const TXString& okText,
                          const TXString& cancelText);
  ~CStandardEditTextBoxDlg() override;

  // The edited text; meaningful after RunDialogLayout answered kOK.
  TXString GetText() const { return text_; }

  bool CreateDialogLayout() override;
  void OnDDXInitialize() override;
  void OnUpdateUI() override;
  void OnInizializeContent() override;
  void DispatchEvent(long controlID, PNDialogEventArgs& eventArgs) override;

 private:
  static constexpr long kLabelID = 4;
  static constexpr long kEditID = 5;

  PNStaticTextCtrl labelControl_{kLabelID};
  PNEditTextCtrl editControl_{kEditID};
  bool readOnly_ = false;
  bool allowEmpty_ = false;
  TXString title_;
  TXString label_;
  long editWidth_ = 35;
  long editHeight_ = 1;
  TXString okText_;
  TXString cancelText_;
  TXString text_;
  TXString initialText_;
};

}  // namespace PNFC::PNUI
