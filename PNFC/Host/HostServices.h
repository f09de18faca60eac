#pragma once
// One wrapper per numbered Planora service, named Host followed by the service's
// role. Every wrapper takes the callback first (callers pass gHostCallback) and
// follows the rule of PNFC::Host::CallService: 0, false or null when Planora lacks
// the service, otherwise the service's own result, gHostCallback unchanged.
// Counted strings are byte arrays whose byte 0 is the length; counted outputs are
// 256-byte buffers that the caller presets.

#include <cstdint>

#include "PNFC/Host/HostCallback.h"
#include "planora/contract/Records.h"

// ---- Preferences and settings ----------------------------------------------------

// ---- Objects, geometry and layers --------------------------------------------------

bool HostCallService(HostCallback callback, int32_t code, void* input, void* output);

// ---- Memory, handles and resources -------------------------------------------------

void* HostAllocateMemory(HostCallback callback, uint32_t size);
void HostFreeMemory(HostCallback callback, void* block);
void HostGetResourceString(HostCallback callback, int32_t listId, int32_t index, unsigned char* countedOut, int32_t one,
                           int32_t flag);

// ---- Numbers, strings and colours ----------------------------------------------------

bool HostEqualStrings(HostCallback callback, const char* zeroTerminatedA, const char* zeroTerminatedB, int32_t mode);
