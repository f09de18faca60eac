#pragma once
// Planora's alerts, shown to nobody: the critical (995), information (991) and
// question (993) alerts are recorded with everything the module passed, and a
// question is answered from a script that tests and the runner fill beforehand.
//
// Planora numbers a question's buttons 0 Cancel, 1 OK, 2 first custom, 3 second
// custom, for the default button and the answer alike. A question the script has no
// answer for is answered with its default button, as pressing Return would; a module
// that names no default (Planora's 0) thus gets Cancel.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planora/contract/Interfaces.h"

namespace standin {

class Host;

enum class AlertKind { kCritical, kInformation, kQuestion };
// "critical", "information", "question".
const char* AlertKindName(AlertKind kind);
std::optional<AlertKind> AlertKindNamed(std::string_view name);

// Planora's button codes.
inline constexpr int32_t kAlertCancel = 0;
inline constexpr int32_t kAlertOK = 1;
inline constexpr int32_t kAlertCustomA = 2;
inline constexpr int32_t kAlertCustomB = 3;

struct ShownAlert {
  AlertKind kind = AlertKind::kCritical;
  std::string text = {};
  std::string advice = {};
  // The information alert's flag.
  int32_t flag = 0;
  // A question's default button and the texts of its OK, Cancel and two custom buttons.
  int32_t defaultButton = 0;
  std::vector<std::string> buttons = {};
  // The texts that end the information and question alerts (empty, as modules pass them).
  std::vector<std::string> trailing = {};
  // A question's answer, and whether the script gave it.
  int32_t answer = 0;
  bool answeredByScript = false;
};

class AlertArea {
 public:
  // The answer of the next question that has none yet (any 32-bit value, so tests can
  // answer outside Planora's four buttons too).
  void QueueAnswer(int32_t button) { answers_.push_back(button); }
  std::size_t PendingAnswers() const { return answers_.size(); }

  // Every alert shown, in order.
  const std::vector<ShownAlert>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

  // Used by the services.
  std::optional<int32_t> TakeAnswer();
  void Record(ShownAlert alert) { shown_.push_back(std::move(alert)); }

 private:
  std::deque<int32_t> answers_;
  std::vector<ShownAlert> shown_;
};

// Installs services 991, 993 and 995.
void InstallAlertServices(Host& host);
// Sets IHostServices operations 359, 360 and 361, the same alerts with the caller's texts.
void SetAlertOperations(Planora::IHostServicesOps& ops);

// The AlertArea of the host alive now (see Host.h): what this area's services work on.
AlertArea& CurrentAlerts();

}  // namespace standin
