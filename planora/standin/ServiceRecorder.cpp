/*
 * Reads recorded service calls back and turns them into text for test messages. Calls guards every
 * read, including the one CallsOf makes, against a recorder that was never started. Describe
 * renders each argument according to its variant alternative and joins a call into one line, such
 * as service 969(2, 3.5).
 */
#include "planora/standin/ServiceRecorder.h"

#include <cstdio>
#include <stdexcept>

namespace standin {

const std::vector<RecordedCall>& ServiceRecorder::Calls() const {
  if (!started_) throw std::logic_error("the service recorder was read but never started");
  return calls_;
}

std::vector<RecordedCall> ServiceRecorder::CallsOf(int32_t number) const {
  std::vector<RecordedCall> found;
  for (const RecordedCall& call : Calls())
    if (call.number == number) found.push_back(call);
  return found;
}

std::string Describe(const RecordedValue& value) {
  char text[64];
  // %.17g prints enough significant digits for the double to read back to the same value; 64 bytes
  // are enough for any of the three forms.
  if (const auto* integer = std::get_if<int64_t>(&value))
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(*integer));
  else if (const auto* real = std::get_if<double>(&value))
    std::snprintf(text, sizeof text, "%.17g", *real);
  else
    std::snprintf(text, sizeof text, "%p", std::get<const void*>(value));
  return text;
}

std::string Describe(const RecordedCall& call) {
  std::string text = "service " + std::to_string(call.number) + "(";
  for (size_t i = 0; i < call.arguments.size(); ++i) text += (i ? ", " : "") + Describe(call.arguments[i]);
  return text + ")";
}

}  // namespace standin
