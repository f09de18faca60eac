#pragma once
// Planora's standard alerts: a critical message, an information message, and a
// question with up to four buttons.

#include <cstdint>

#include "PNFC/Strings/TXString.h"

namespace PNFC::PNUI {

// The buttons of a question, as the framework names them (the answer and the default
// button alike); 0 is no button.
inline constexpr int16_t kAlertButtonNone = 0;
inline constexpr int16_t kAlertButtonOK = 1;
inline constexpr int16_t kAlertButtonCancel = 2;
inline constexpr int16_t kAlertButtonCustomA = 3;
inline constexpr int16_t kAlertButtonCustomB = 4;

void ShowCriticalAlert(const TXString& text, const TXString& advice);

// The flag is Planora's own and is passed through as given.
void ShowInformationAlert(const TXString& text, const TXString& advice, bool flag);

// The button the user chose. Planora's button codes are translated both ways; a
// default of Cancel (or of no known button) becomes Planora's "no default", and an
// answer Planora gives outside its four buttons becomes kAlertButtonNone, which no
// caller takes for OK. Without the alert service the answer is Cancel.
int16_t ShowQuestionAlert(const TXString& question, const TXString& advice, int16_t defaultButton,
                          const TXString& okText, const TXString& cancelText, const TXString& customAText,
                          const TXString& customBText);

// The same alerts through the main service interface, which takes the strings whole
// (operations 359 to 361), with its further texts; the flag, the default button and
// the answer are Planora's own codes, passed as they are. The question answers 0
// without the operation.
void ShowCriticalAlertTexts(const TXString& text, const TXString& advice);
void ShowInformationAlertTexts(const TXString& text, const TXString& advice, int32_t flag, const TXString& textA,
                               const TXString& textB, const TXString& thirdText);
int32_t ShowQuestionAlertTexts(const TXString& question, const TXString& advice, int32_t defaultButton,
                               const TXString& okText, const TXString& cancelText, const TXString& customAText,
                               const TXString& customBText, const TXString& textA, const TXString& textB,
                               const TXString& thirdText);

}  // namespace PNFC::PNUI
