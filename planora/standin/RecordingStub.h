#pragma once
// A stand-in for any numbered service, made from the service's prototype in the
// contract: recorded like every service the host runs, it answers a result the test chose.

#include <type_traits>

#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace detail {

template <class Service, class Fn>
struct Stub;

template <class Service, class Result, class... Args>
struct Stub<Service, Result(PN_CDECL*)(Args...)> {
  using Answer = std::conditional_t<std::is_void_v<Result>, int, Result>;
  static inline Answer answer{};

  static Result PN_CDECL Reply(Args...) {
    if constexpr (!std::is_void_v<Result>) return answer;
  }
};

}  // namespace detail

// Installs the recording stub of Service; it answers `answer` (ignored for services without a result).
template <class Service, class Answer = int>
void InstallRecordingStub(Host& host, Answer answer = {}) {
  using StubType = detail::Stub<Service, typename Service::Fn>;
  StubType::answer = static_cast<typename StubType::Answer>(answer);
  InstallService<Service, &StubType::Reply>(host);
}

}  // namespace standin
