#include "Source/PNFCExporter/CCPPCtrlConstantsDlg.h"

namespace UI {

namespace {

// A null text gives an empty string, and each line feed becomes a carriage return and line feed,
// so "a\nb" is shown as "a\r\nb".
TXString WithDialogLineEnds(const char* text) {
  TXString shown(text != nullptr ? text : "");
  shown.Replace("\n", "\r\n", false);
  return shown;
}

}  // namespace

CCPPCtrlConstantsDlg::CCPPCtrlConstantsDlg(const char* defineText, const char* enumText)
    : defineText_(WithDialogLineEnds(defineText)), enumText_(WithDialogLineEnds(enumText)) {
  // The field starts on the #define form, matching defineChosen_ being true at first.
  shownText_ = defineText_;
}

CCPPCtrlConstantsDlg::~CCPPCtrlConstantsDlg() = default;

bool CCPPCtrlConstantsDlg::CreateDialogLayout() { return CreateDialogLayoutFromRsrc(kLayoutResource); }

void CCPPCtrlConstantsDlg::OnDDXInitialize() {
  // Both radio buttons exchange with their own flag, and the text field exchanges with shownText_.
  AddDDX_RadioButton(kDefineFormItem, &defineChosen_);
  AddDDX_RadioButton(kEnumFormItem, &enumChosen_);
  AddDDX_EditText(kTextItem, &shownText_, true);
}

void CCPPCtrlConstantsDlg::OnUpdateUI() {}

void CCPPCtrlConstantsDlg::OnInizializeContent() { PNDialog::OnInizializeContent(); }

// The exchange before every event has read the radio buttons: the chosen form is
// shown again, whichever item was hit.
void CCPPCtrlConstantsDlg::DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs&) {
  switch (controlID) {
    case kDefineFormItem:
      shownText_ = defineText_;
      break;
    case kEnumFormItem:
      shownText_ = enumText_;
      break;
    case kTextItem:
      // Typing into the field brings back whichever form the radio flags choose.
      shownText_ = defineChosen_ ? defineText_ : enumText_;
      break;
    default:
      // Other items change nothing and skip the exchange.
      return;
  }
  // Writes shownText_ back to the field, so anything typed there is undone at once.
  ExchangeDDX(true);
}

}  // namespace UI
