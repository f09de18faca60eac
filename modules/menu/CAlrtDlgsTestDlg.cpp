/*
 * Runs the alert test dialog. The layout comes from a resource, the default-button pull-down is
 * filled with its texts, and data exchange binds every edit field, check box and the pull-down to
 * a member. The exchange fills those members before each event, so each show button's handler
 * passes the current texts to the matching Planora alert. Each extras check box chooses whether
 * two fixed texts or two empty ones come before its third text, and OnUpdateUI uses the same box
 * to enable or disable the third-text field.
 */
#include "modules/menu/CAlrtDlgsTestDlg.h"

#include "PNFC/UI/Alerts.h"

namespace {

// The two texts an alert's extras add when they are on; empty otherwise.
struct ExtraTexts {
  TXString a;
  TXString b;
};

// With extras off both texts are empty, so the alert still gets two texts before the third one,
// and they come out as empty strings.
ExtraTexts ExtrasWhen(bool on) { return on ? ExtraTexts{"XXX", "YYY"} : ExtraTexts{}; }

}  // namespace

CAlrtDlgsTestDlg::CAlrtDlgsTestDlg() = default;

CAlrtDlgsTestDlg::~CAlrtDlgsTestDlg() = default;

bool CAlrtDlgsTestDlg::CreateDialogLayout() { return CreateDialogLayoutFromRsrc(kLayout); }

void CAlrtDlgsTestDlg::OnPrepareContent() {
  PNDialog::OnPrepareContent();
  PNFC::PNUI::PNPullDownMenuCtrl* defaultButton = GetPullDownMenuCtrlByID(kDefaultButton);
  if (defaultButton == nullptr) return;
  // The four entries 75 to 78 of list kDefaultButtonTexts are added in order, so an entry's index
  // in the pull-down equals its default-button code.
  for (long entry = kFirstDefaultButtonText; entry < kFirstDefaultButtonText + 4; ++entry)
    defaultButton->AddItem(TXString(kDefaultButtonTexts, entry));
}

void CAlrtDlgsTestDlg::OnDDXInitialize() {
  AddDDX_EditText(kCriticalText, &criticalText_, true);
  AddDDX_EditText(kCriticalAdvice, &criticalAdvice_, true);
  AddDDX_EditText(kInformationText, &informationText_, true);
  AddDDX_EditText(kInformationAdvice, &informationAdvice_, true);
  AddDDX_EditText(kQuestionText, &questionText_, true);
  AddDDX_EditText(kQuestionAdvice, &questionAdvice_, true);
  AddDDX_CheckButton(kInformationFlag, &informationFlag_);
  AddDDX_CheckButton(kInformationExtras, &informationExtrasOn_);
  AddDDX_EditText(kInformationThirdText, &informationThirdText_, false);
  AddDDX_CheckButton(kQuestionExtras, &questionExtrasOn_);
  AddDDX_EditText(kQuestionThirdText, &questionThirdText_, false);
  AddDDX_EditText(kOKText, &okText_, false);
  AddDDX_EditText(kCancelText, &cancelText_, false);
  AddDDX_EditText(kFirstCustomText, &firstCustomText_, false);
  AddDDX_EditText(kSecondCustomText, &secondCustomText_, false);
  AddDDX_PulldownMenu(kDefaultButton, &defaultButton_);
}

void CAlrtDlgsTestDlg::OnUpdateUI() {
  PNDialog::OnUpdateUI();
  // A third text can be typed only while its alert's extras are on; the field's value is still
  // passed when they are off.
  EnableControl(kInformationThirdText, informationExtrasOn_);
  EnableControl(kQuestionThirdText, questionExtrasOn_);
}

void CAlrtDlgsTestDlg::DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& /*eventArgs*/) {
  // The exchange before every event has read what the user typed into the variables.
  switch (controlID) {
    case kShowCritical:
      ShowCritical();
      break;
    case kShowInformation:
      ShowInformation();
      break;
    case kShowQuestion:
      ShowQuestion();
      break;
    default:
      break;
  }
}

void CAlrtDlgsTestDlg::ShowCritical() { PNFC::PNUI::ShowCriticalAlertTexts(criticalText_, criticalAdvice_); }

void CAlrtDlgsTestDlg::ShowInformation() {
  const ExtraTexts extras = ExtrasWhen(informationExtrasOn_);
  // The check box's value reaches the alert as 0 or 1.
  PNFC::PNUI::ShowInformationAlertTexts(informationText_, informationAdvice_, int32_t{informationFlag_}, extras.a,
                                        extras.b, informationThirdText_);
}

void CAlrtDlgsTestDlg::ShowQuestion() {
  const ExtraTexts extras = ExtrasWhen(questionExtrasOn_);
  // The pull-down's index is Planora's code of the default button: passed as it is.
  PNFC::PNUI::ShowQuestionAlertTexts(questionText_, questionAdvice_, int32_t{defaultButton_}, okText_, cancelText_,
                                     firstCustomText_, secondCustomText_, extras.a, extras.b, questionThirdText_);
}
