#include "PNFC/Host/HostServices.h"

#include "planora/contract/Services.h"

namespace Svc = Planora::Services;
using PNFC::Host::BoolResult;
using PNFC::Host::CallService;

bool HostCallService(HostCallback callback, int32_t code, void* input, void* output) {
  return BoolResult(CallService<Svc::CallService>(callback, code, input, output, int32_t{1}));
}

void* HostAllocateMemory(HostCallback callback, uint32_t size) {
  return CallService<Svc::AllocateMemory>(callback, size);
}

void HostFreeMemory(HostCallback callback, void* block) { CallService<Svc::FreeMemory>(callback, block); }

void HostGetResourceString(HostCallback callback, int32_t listId, int32_t index, unsigned char* countedOut, int32_t one,
                           int32_t flag) {
  CallService<Svc::GetResourceString>(callback, listId, index, countedOut, one, flag);
}

bool HostEqualStrings(HostCallback callback, const char* zeroTerminatedA, const char* zeroTerminatedB, int32_t mode) {
  return BoolResult(CallService<Svc::EqualStrings>(callback, zeroTerminatedA, zeroTerminatedB, mode));
}
