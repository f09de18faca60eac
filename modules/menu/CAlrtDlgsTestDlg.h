#pragma once
// The alert test: a developer tries Planora's three alerts (critical, information and
// question) with texts of their own, each from a push button while the dialog stays
// open. What the alerts answer is not used.

#include "PNFC/Strings/TXString.h"
#include "PNFC/UI/PNDialog.h"

class CAlrtDlgsTestDlg : public PNFC::PNUI::PNDialog {
 public:
  static constexpr short kLayout = 11000;
  // The pull-down's entries, Planora's default-button codes 0 to 3 in order.
  static constexpr long kDefaultButtonTexts = 11000;
  static constexpr long kFirstDefaultButtonText = 75;

  enum Items : long {
    kCriticalText = 7,
    kCriticalAdvice = 9,
    kShowCritical = 10,
    kInformationText = 13,
    kInformationAdvice = 15,
    kInformationFlag = 16,
    kInformationExtras = 17,
    kInformationThirdText = 18,
    kShowInformation = 19,
    kQuestionText = 22,
    kQuestionAdvice = 24,
    kQuestionExtras = 25,
    kQuestionThirdText = 26,
    kOKText = 28,
    kCancelText = 30,
    kFirstCustomText = 32,
    kSecondCustomText = 34,
    kDefaultButton = 36,
    kShowQuestion = 37,
  };

  CAlrtDlgsTestDlg();
  ~CAlrtDlgsTestDlg() override;

  bool CreateDialogLayout() override;
  void OnPrepareContent() override;
  void OnDDXInitialize() override;
  void OnUpdateUI() override;
  void DispatchEvent(long controlID, PNFC::PNUI::PNDialogEventArgs& eventArgs) override;

 private:
  void ShowCritical();
  void ShowInformation();
  void ShowQuestion();

  TXString criticalText_{"Critical Text"};
  TXString criticalAdvice_{"<advice>"};
  TXString informationText_{"Information Text"};
  TXString informationAdvice_{"<advice>"};
  // The initial text as the alert test has always had it.
  TXString questionText_{"Quesiton Text"};
  TXString questionAdvice_{"<advice>"};
  bool informationFlag_ = false;
  bool informationExtrasOn_ = true;
  TXString informationThirdText_;
  bool questionExtrasOn_ = true;
  TXString questionThirdText_;
  TXString okText_{"OK"};
  TXString cancelText_{"Cancel"};
  TXString firstCustomText_;
  TXString secondCustomText_;
  short defaultButton_ = 0;
};
