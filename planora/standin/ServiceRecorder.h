#pragma once
// The numbered services the stand-in runs can be recorded with their arguments, so
// tests can check what a module passed, in order, trailing constants included.
// Recording is off until a test starts it: a long run (a large import, the runner)
// keeps nothing per call, as a host does not. The log of module calls (Modules.h)
// follows the same switch.

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace standin {

// One argument as it arrived: integers and enumerations widened, doubles as they are,
// pointers by address.
using RecordedValue = std::variant<int64_t, double, const void*>;

struct RecordedCall {
  int32_t number = 0;
  std::vector<RecordedValue> arguments;
};

template <class T>
RecordedValue Record(T value) {
  if constexpr (std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>)
    return reinterpret_cast<const void*>(value);
  else if constexpr (std::is_pointer_v<T>)
    return static_cast<const void*>(value);
  else if constexpr (std::is_floating_point_v<T>)
    return static_cast<double>(value);
  else
    return static_cast<int64_t>(value);
}

class ServiceRecorder {
 public:
  // Recording from now on; the calls kept so far stay.
  void Start() { recording_ = started_ = true; }
  // Nothing more is kept; the calls kept so far stay until cleared.
  void Stop() { recording_ = false; }
  bool IsRecording() const { return recording_; }

  void Add(RecordedCall call) {
    if (recording_) calls_.push_back(std::move(call));
  }
  // What was recorded. Reading a recorder that was never started is a test's mistake
  // (it would see no call whatever the code did), so it throws std::logic_error.
  const std::vector<RecordedCall>& Calls() const;
  // The calls of one service number, in order.
  std::vector<RecordedCall> CallsOf(int32_t number) const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<RecordedCall> calls_;
  bool recording_ = false;
  bool started_ = false;
};

std::string Describe(const RecordedValue& value);
std::string Describe(const RecordedCall& call);

// The ServiceRecorder of the host alive now (see Host.h): what this area's services work on.
ServiceRecorder& CurrentRecorder();

}  // namespace standin
