#pragma once
// The stand-in host: Planora's place-holder for tests and the runner. It is plain
// data grouped by area of the platform; the services that modules call are small
// functions (one file per area) that reach this data through Host::Current(),
// since Planora's services receive no context of their own.

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "planora/contract/Callback.h"
#include "planora/standin/ServiceRecorder.h"

namespace standin {

class Host {
 public:
  // The host of this process while it lives: one at a time.
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  static Host& Current();

  // The callback record that modules receive. Further records answer the same
  // services; a nested call can be given one, to tell the two calls apart.
  Planora::HostCallback Callback();
  Planora::HostCallback NewCallback();

  // Numbered services: what the lookup answers. A removed service answers null.
  void* LookupService(int32_t number) const;
  void SetService(int32_t number, void* function);
  void RemoveService(int32_t number);

  ServiceRecorder& Recorder() { return recorder_; }

 private:
  std::map<int32_t, void*> services_;
  std::set<int32_t> removed_;
  std::vector<std::unique_ptr<Planora::HostCallbackRecord>> callbacks_;
  ServiceRecorder recorder_;
};

}  // namespace standin
