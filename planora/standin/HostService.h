#pragma once
// How the stand-in installs a numbered service of its own: the body is a plain
// function with the service's exact prototype from the contract (a mismatch does not
// compile), wrapped so that, while the recorder runs, every call is recorded with its
// arguments before it runs.

#include <cstdint>

#include "planora/contract/CallingConventions.h"
#include "planora/standin/ServiceRecorder.h"

namespace standin {

class Host;

// What the host answers to a lookup of the number (Host::SetService).
void SetHostService(Host& host, int32_t number, void* function);

namespace detail {

template <class Service, class Fn>
struct RecordedService;

template <class Service, class Result, class... Args>
struct RecordedService<Service, Result(PN_CDECL*)(Args...)> {
  template <Result(PN_CDECL* Body)(Args...)>
  static Result PN_CDECL Run(Args... args) {
    // Recorded first, so a nested call's services come after the call that caused them.
    ServiceRecorder& recorder = CurrentRecorder();
    if (recorder.IsRecording()) recorder.Add(RecordedCall{Service::kNumber, {Record(args)...}});
    return Body(args...);
  }
};

}  // namespace detail

template <class Service, typename Service::Fn Body>
void InstallService(Host& host) {
  using Wrapper = detail::RecordedService<Service, typename Service::Fn>;
  typename Service::Fn run = &Wrapper::template Run<Body>;
  SetHostService(host, Service::kNumber, reinterpret_cast<void*>(run));
}

}  // namespace standin
