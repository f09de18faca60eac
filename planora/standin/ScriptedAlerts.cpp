/*
 * Serves the critical, information and question alerts by recording each call as a ShownAlert in
 * the current AlertArea, and answers questions from a first-in, first-out queue of scripted
 * answers. Two routes reach the same three servers. The numbered services installed by
 * InstallAlertServices pass their texts as unsigned char pointers, which FromCounted converts. The
 * IHostServices operations set by SetAlertOperations first check their slot with tables::Refused,
 * then convert the caller's TXString values with CountedOf. Each question takes at most one queued
 * answer, so answers match questions in the order the questions are asked; critical and
 * information alerts never touch the queue.
 */
#include "planora/standin/ScriptedAlerts.h"

#include "planora/contract/Services.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/HostService.h"
#include "planora/standin/InterfaceTables.h"
#include "planora/standin/InterfaceTexts.h"

namespace standin {

namespace Svc = Planora::Services;

const char* AlertKindName(AlertKind kind) {
  switch (kind) {
    case AlertKind::kCritical:
      return "critical";
    case AlertKind::kInformation:
      return "information";
    case AlertKind::kQuestion:
      return "question";
  }
  // Reached only for a value outside the three enumerators, such as one made by a cast.
  return "unknown";
}

// Searches the three kinds for an exact, case-sensitive match with AlertKindName, so "Critical"
// and "unknown" both give nothing.
std::optional<AlertKind> AlertKindNamed(std::string_view name) {
  for (AlertKind kind : {AlertKind::kCritical, AlertKind::kInformation, AlertKind::kQuestion})
    if (name == AlertKindName(kind)) return kind;
  return std::nullopt;
}

// Answers leave from the front. After QueueAnswer(1) and then QueueAnswer(2), the first question
// gets 1, the second gets 2, and a third gets nothing and falls back to its default button.
std::optional<int32_t> AlertArea::TakeAnswer() {
  if (answers_.empty()) return std::nullopt;
  const int32_t answer = answers_.front();
  answers_.pop_front();
  return answer;
}

namespace {

// Looked up on every call, so each service works on the AlertArea of whichever host is alive at
// that moment.
AlertArea& Alerts() { return CurrentAlerts(); }

void PN_CDECL ServeAlertCritical(const unsigned char* text, const unsigned char* advice) {
  // A critical alert has no flag, buttons or answer, so those fields keep their ShownAlert
  // defaults: zeros and empty lists.
  Alerts().Record({.kind = AlertKind::kCritical, .text = FromCounted(text), .advice = FromCounted(advice)});
}

void PN_CDECL ServeAlertInform(const unsigned char* text, const unsigned char* advice, int32_t flag,
                               const unsigned char* emptyA, const unsigned char* emptyB, const unsigned char* emptyC) {
  // The three trailing texts are kept in the order they were passed.
  Alerts().Record({.kind = AlertKind::kInformation,
                   .text = FromCounted(text),
                   .advice = FromCounted(advice),
                   .flag = flag,
                   .trailing = {FromCounted(emptyA), FromCounted(emptyB), FromCounted(emptyC)}});
}

int32_t PN_CDECL ServeAlertQuestion(const unsigned char* text, const unsigned char* advice, int32_t defaultButton,
                                    const unsigned char* okText, const unsigned char* cancelText,
                                    const unsigned char* customTextA, const unsigned char* customTextB,
                                    const unsigned char* emptyA, const unsigned char* emptyB,
                                    const unsigned char* emptyC) {
  // The answer is taken before the alert is recorded so the record can tell whether the script
  // gave it. With an empty queue and defaultButton 1, the answer is 1 and answeredByScript is
  // false.
  const std::optional<int32_t> scripted = Alerts().TakeAnswer();
  const int32_t answer = scripted.value_or(defaultButton);
  // The buttons are recorded in parameter order (OK, Cancel, first custom, second custom), which
  // differs from the numbering of the answer codes.
  Alerts().Record(
      {.kind = AlertKind::kQuestion,
       .text = FromCounted(text),
       .advice = FromCounted(advice),
       .defaultButton = defaultButton,
       .buttons = {FromCounted(okText), FromCounted(cancelText), FromCounted(customTextA), FromCounted(customTextB)},
       .trailing = {FromCounted(emptyA), FromCounted(emptyB), FromCounted(emptyC)},
       .answer = answer,
       .answeredByScript = scripted.has_value()});
  // The caller gets the same value that was recorded as the answer.
  return answer;
}

// The operations take the module's strings; they show what the services show.
constexpr int kSlotAlertCritical = 359;
// These are the slot numbers handed to tables::Refused. Each operation checks its own slot before
// doing anything.
constexpr int kSlotAlertInform = 360;
constexpr int kSlotAlertQuestion = 361;

void PN_STDCALL ServeAlertCriticalTexts(Planora::IHostServices* self, const TXString& text, const TXString& advice) {
  // A refused call returns before Record, so Shown() stays unchanged.
  if (tables::Refused(self, kSlotAlertCritical)) return;
  ServeAlertCritical(CountedOf(text), CountedOf(advice));
}

void PN_STDCALL ServeAlertInformTexts(Planora::IHostServices* self, const TXString& text, const TXString& advice,
                                      int32_t flag, const TXString& textA, const TXString& textB,
                                      const TXString& thirdText) {
  if (tables::Refused(self, kSlotAlertInform)) return;
  // textA, textB and thirdText fill the three trailing slots of the record.
  ServeAlertInform(CountedOf(text), CountedOf(advice), flag, CountedOf(textA), CountedOf(textB), CountedOf(thirdText));
}

int32_t PN_STDCALL ServeAlertQuestionTexts(Planora::IHostServices* self, const TXString& text, const TXString& advice,
                                           int32_t defaultButton, const TXString& okText, const TXString& cancelText,
                                           const TXString& customTextA, const TXString& customTextB,
                                           const TXString& textA, const TXString& textB, const TXString& thirdText) {
  // A refused question returns 0 without consuming a queued answer, so that answer stays for the
  // next question that is served.
  if (tables::Refused(self, kSlotAlertQuestion)) return 0;
  return ServeAlertQuestion(CountedOf(text), CountedOf(advice), defaultButton, CountedOf(okText), CountedOf(cancelText),
                            CountedOf(customTextA), CountedOf(customTextB), CountedOf(textA), CountedOf(textB),
                            CountedOf(thirdText));
}

}  // namespace

// Only these three operation pointers are written; every other member of ops is left as it was.
void SetAlertOperations(Planora::IHostServicesOps& ops) {
  ops.alertCriticalTexts = &ServeAlertCriticalTexts;
  ops.alertInformTexts = &ServeAlertInformTexts;
  ops.alertQuestionTexts = &ServeAlertQuestionTexts;
}

// Each numbered service is bound to the server above whose parameters it carries.
void InstallAlertServices(Host& host) {
  InstallService<Svc::AlertCritical, &ServeAlertCritical>(host);
  InstallService<Svc::AlertInform, &ServeAlertInform>(host);
  InstallService<Svc::AlertQuestion, &ServeAlertQuestion>(host);
}

}  // namespace standin
