#include "modules/uuid/CUuidmintDlg.h"

#include "PNFC/Tools/CUUID.h"
#include "modules/uuid/UuidTexts.h"

CUuidmintDlg::CUuidmintDlg() {
  MakeNewUuid();
  shownText_ = TextForCurrentForm();
}

CUuidmintDlg::~CUuidmintDlg() = default;

bool CUuidmintDlg::CreateDialogLayout() { return CreateDialogLayoutFromRsrc(kLayout); }

void CUuidmintDlg::OnDDXInitialize() {
  AddDDX_RadioButton(kRegistryFormRadio, &registryFormOn_);
  AddDDX_RadioButton(kCFormRadio, &cFormOn_);
  AddDDX_EditText(kTextBox, &shownText_, true);
}

void CUuidmintDlg::OnUpdateUI() {}

void CUuidmintDlg::DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& /*eventArgs*/) {
  switch (controlID) {
    case kNewUuidButton:
      MakeNewUuid();
      Refresh();
      break;
    case kRegistryFormRadio:
    case kCFormRadio:
    case kTextBox:
      // The radio buttons have just been read into the flags, so the text follows the
      // form the user chose; what was typed into the box is put back.
      Refresh();
      break;
    default:
      break;
  }
}

void CUuidmintDlg::MakeNewUuid() {
  const PNFC::Tools::CUUID id;
  registryText_ = UuidRegistryForm(id);
  cText_ = UuidCInitializerForm(id);
}

TXString CUuidmintDlg::TextForCurrentForm() const {
  if (registryFormOn_) return registryText_;
  if (cFormOn_) return cText_;
  return TXString();
}

void CUuidmintDlg::Refresh() {
  shownText_ = TextForCurrentForm();
  ExchangeDDX(true);
}
