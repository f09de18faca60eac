/*
 * Wraps Planora's three standard alerts in two ways: through the host callback functions, which
 * take counted strings, and through CallHostServices on the main service interface, which takes
 * the TXString values whole. Only the callback question translates button codes. The framework's
 * button number goes through one table to Planora's default, and Planora's answer comes back
 * through the reverse table. The other wrappers pass their flags and codes as given.
 */
#include "PNFC/UI/Alerts.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Host/HostServicesOperation.h"

namespace PNFC::PNUI {

namespace {

// Planora numbers the buttons 0 Cancel, 1 OK, 2 first custom, 3 second custom, for
// the default button and the answer alike.
constexpr int32_t kPlanoraCancel = 0;
constexpr int32_t kPlanoraOK = 1;
constexpr int32_t kPlanoraCustomA = 2;
constexpr int32_t kPlanoraCustomB = 3;

// Cancel cannot be Planora's default: it passes as Planora's 0, as does any unknown button.
int32_t ToPlanoraDefault(int16_t button) {
  // The two numberings overlap, so translation is needed: the framework's 2 is Cancel but
  // Planora's 2 is the first custom button. For example, kAlertButtonCustomA (3) becomes 2, while
  // kAlertButtonCancel (2) falls to the default and becomes 0 instead of making a custom button
  // the default.
  switch (button) {
    case kAlertButtonOK:
      return kPlanoraOK;
    case kAlertButtonCustomA:
      return kPlanoraCustomA;
    case kAlertButtonCustomB:
      return kPlanoraCustomB;
    default:
      return 0;
  }
}

// This is the reverse table. For example, Planora's 0 becomes kAlertButtonCancel (2), 2 becomes
// kAlertButtonCustomA (3), and a value such as 4 or -1 becomes kAlertButtonNone (0).
int16_t FromPlanoraAnswer(int16_t answer) {
  switch (answer) {
    case kPlanoraCancel:
      return kAlertButtonCancel;
    case kPlanoraOK:
      return kAlertButtonOK;
    case kPlanoraCustomA:
      return kAlertButtonCustomA;
    case kPlanoraCustomB:
      return kAlertButtonCustomB;
    default:
      return kAlertButtonNone;
  }
}

}  // namespace

void ShowCriticalAlert(const TXString& text, const TXString& advice) {
  HostAlertCritical(gHostCallback, text.GetCountedString(), advice.GetCountedString());
}

void ShowInformationAlert(const TXString& text, const TXString& advice, bool flag) {
  // The bool widens to 0 or 1 for Planora's 32-bit flag.
  HostAlertInform(gHostCallback, text.GetCountedString(), advice.GetCountedString(), int32_t{flag});
}

int16_t ShowQuestionAlert(const TXString& question, const TXString& advice, int16_t defaultButton,
                          const TXString& okText, const TXString& cancelText, const TXString& customAText,
                          const TXString& customBText) {
  // The default is translated before the call and the answer after it, so callers only ever see
  // the framework's codes.
  const int16_t answer =
      HostAlertQuestion(gHostCallback, question.GetCountedString(), advice.GetCountedString(),
                        ToPlanoraDefault(defaultButton), okText.GetCountedString(), cancelText.GetCountedString(),
                        customAText.GetCountedString(), customBText.GetCountedString());
  return FromPlanoraAnswer(answer);
}

using Ops = Planora::IHostServicesOps;
using PNFC::Host::CallHostServices;

void ShowCriticalAlertTexts(const TXString& text, const TXString& advice) {
  CallHostServices(&Ops::alertCriticalTexts, text, advice);
}

void ShowInformationAlertTexts(const TXString& text, const TXString& advice, int32_t flag, const TXString& textA,
                               const TXString& textB, const TXString& thirdText) {
  CallHostServices(&Ops::alertInformTexts, text, advice, flag, textA, textB, thirdText);
}

int32_t ShowQuestionAlertTexts(const TXString& question, const TXString& advice, int32_t defaultButton,
                               const TXString& okText, const TXString& cancelText, const TXString& customAText,
                               const TXString& customBText, const TXString& textA, const TXString& textB,
                               const TXString& thirdText) {
  // Unlike ShowQuestionAlert, nothing is translated here, so the default and the answer follow
  // Planora's numbering of 0 Cancel, 1 OK, 2 and 3 the custom buttons.
  return CallHostServices(&Ops::alertQuestionTexts, question, advice, defaultButton, okText, cancelText, customAText,
                          customBText, textA, textB, thirdText);
}

}  // namespace PNFC::PNUI
