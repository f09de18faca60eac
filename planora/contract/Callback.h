#pragma once
// The two doors into Planora: the callback record that every plugin_main call
// receives, and the interface entry that service 326 (code 499) hands out.

#include <cstdint>

#include "CallingConventions.h"
#include "Guid.h"

namespace Planora {

// Finds the function of a numbered service; null when this Planora lacks it.
using ServiceLookupFn = void*(PN_CDECL*)(int32_t serviceNumber);

// Planora owns the record; its first word is the lookup function.
struct HostCallbackRecord {
  ServiceLookupFn lookup;
};
using HostCallback = HostCallbackRecord*;

// Answers 0 and stores the interface where out points, or answers a non-zero code.
using InterfaceQueryFn = int32_t(PN_CDECL*)(const GUID* interfaceId, void** out);

// Planora owns the entry; its second word is the query function, its first is unused.
struct HostInterfaceEntry {
  void* unused;
  InterfaceQueryFn query;
};

// Codes of HostCallService: 499 fills a HostInterfaceEntry* where the output points;
// 1000 stores the base elevation (a double) of the layer whose handle is the input;
// 3463 asks Planora to relate two objects, with a HostRelationRequest (Records.h) as
// input and no output.
inline constexpr int32_t kServiceCodeInterfaceEntry = 499;
inline constexpr int32_t kServiceCodeLayerElevation = 1000;
inline constexpr int32_t kServiceCodeRelateObjects = 3463;

}  // namespace Planora
