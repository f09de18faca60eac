#include "PNFC/UI/CStandardEditTextBoxDlg.h"

namespace PNFC::PNUI {

namespace {

// The label is as wide as its text.
constexpr short kLabelWidthOfText = -1;

}  // namespace

CStandardEditTextBoxDlg::CStandardEditTextBoxDlg(const TXString& title, const TXString& label, const TXString& text,
                                                 const TXString& okText, const TXString& cancelText)
    : title_(title), label_(label), okText_(okText), cancelText_(cancelText), text_(text), initialText_(text) {}

CStandardEditTextBoxDlg::~CStandardEditTextBoxDlg() = default;

bool CStandardEditTextBoxDlg::CreateDialogLayout() {
  if (!CreateEmptyDialogLayout(title_, okText_, cancelText_, false, false, false)) return false;
  if (!labelControl_.CreateControl(this, label_, kLabelWidthOfText)) return false;
  if (!editControl_.CreateControl(this, text_, static_cast<short>(editWidth_), static_cast<short>(editHeight_)))
    return false;
  AddControl(&labelControl_);
  AddControlBelow(&labelControl_, &editControl_, 0, 0);
  return true;
}

// Exchanged at any length: the short exchange stops at 255 characters, and OK would
// write back a longer text cut.
void CStandardEditTextBoxDlg::OnDDXInitialize() { AddDDX_EditText(kEditID, &text_, true); }

void CStandardEditTextBoxDlg::OnUpdateUI() {
  PNDialog::OnUpdateUI();
  // The exchange before every control event has just read the box into the text.
  if (!allowEmpty_) EnableControl(kOK, text_.GetLength() > 0);
}

void CStandardEditTextBoxDlg::OnInizializeContent() { PNDialog::OnInizializeContent(); }

void CStandardEditTextBoxDlg::DispatchEvent(long controlID, PNDialogEventArgs& eventArgs) {
  PNDialog::DispatchEvent(controlID, eventArgs);
  if (controlID == kEditID && readOnly_) {
    text_ = initialText_;
    ExchangeDDX(true);
  }
}

}  // namespace PNFC::PNUI
