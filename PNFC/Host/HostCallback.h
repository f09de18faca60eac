#pragma once
// The first door into Planora: the callback pointer of the current plugin_main call,
// and the one rule by which every service wrapper calls a numbered service.

#include <type_traits>

#include "planora/contract/Callback.h"

using HostCallback = Planora::HostCallback;

// The callback of the current call; null until the first plugin_main call.
extern HostCallback gHostCallback;

void SetHostCallback(HostCallback callback);

namespace PNFC::Host {

// Looks the service up through the callback. When Planora lacks it, nothing is
// called and the result is zero (false, null). Otherwise the service runs with the
// arguments as given, and gHostCallback is put back afterwards, so a nested
// plugin_main call made while the service runs cannot leave its callback behind.
template <class Service, class... Args>
auto CallService(HostCallback callback, Args... args) {
  using Fn = typename Service::Fn;
  using Result = std::invoke_result_t<Fn, Args...>;
  Fn function = nullptr;
  if (callback != nullptr && callback->lookup != nullptr)
    function = reinterpret_cast<Fn>(callback->lookup(Service::kNumber));
  if constexpr (std::is_void_v<Result>) {
    if (function == nullptr) return;
    const HostCallback saved = gHostCallback;
    function(args...);
    gHostCallback = saved;
  } else {
    if (function == nullptr) return Result{};
    const HostCallback saved = gHostCallback;
    Result result = function(args...);
    gHostCallback = saved;
    return result;
  }
}

// Planora's bool results are read from their low byte, short results from their low 16 bits.
inline bool BoolResult(int32_t result) { return (result & 0xFF) != 0; }
inline int16_t ShortResult(int32_t result) { return static_cast<int16_t>(result & 0xFFFF); }

}  // namespace PNFC::Host
