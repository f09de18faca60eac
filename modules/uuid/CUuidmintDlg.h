#pragma once
// Uuidmint's dialog: a new UUID shown as text in registry form or as a C initializer,
// a button that makes another, and a text box to copy the text from.

#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/PNDialog.h"

class CUuidmintDlg : public PNFC::PNUI::PNDialog {
 public:
  // The layout resource and its items.
  static constexpr short kLayout = 11000;
  static constexpr long kRegistryFormRadio = 6;
  static constexpr long kCFormRadio = 7;
  static constexpr long kNewUuidButton = 8;
  static constexpr long kTextBox = 9;

  // Makes the first UUID; the text box shows its registry form.
  CUuidmintDlg();
  ~CUuidmintDlg() override;

  bool CreateDialogLayout() override;
  void OnDDXInitialize() override;
  // Nothing depends on the choices: no item changes its state.
  void OnUpdateUI() override;
  void DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs) override;

 private:
  void MakeNewUuid();
  // The text of the form chosen; empty when neither is.
  TXString TextForCurrentForm() const;
  // The box shows the text of the form chosen, whatever was typed into it.
  void Refresh();

  bool registryFormOn_ = true;
  bool cFormOn_ = false;
  TXString shownText_;
  TXString registryText_;
  TXString cText_;
};
