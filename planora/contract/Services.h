#pragma once
// Planora's numbered services: for each, its number and the exact prototype of its
// function, arguments in order and with their widths, trailing constants included.
// A module reaches them through the callback's lookup; the stand-in host implements
// them. Conventions of this header:
//  - a service whose result callers read as a bool or a short returns int32_t, read
//    from its low byte or its low 16 bits;
//  - handles and pointers are pointer-sized; Planora's 'long' is int32_t;
//  - strings are counted (length byte first, at most 255 characters) unless the
//    argument is named "zeroTerminated".

#include <cstdint>

#include "CallingConventions.h"
#include "Records.h"

namespace Planora::Services {

// ---- Preferences and settings -------------------------------------------------

struct GetPreference {
  static constexpr int32_t kNumber = 290;
  using Fn = int32_t(PN_CDECL*)(int32_t preference, void* out, int32_t alwaysOne);
};

// ---- Memory, handles and resources --------------------------------------------

struct AllocateMemory {
  static constexpr int32_t kNumber = 503;
  using Fn = void*(PN_CDECL*)(uint32_t size);
};

struct FreeMemory {
  static constexpr int32_t kNumber = 504;
  using Fn = void(PN_CDECL*)(void* block);
};

struct GetResourceString {
  static constexpr int32_t kNumber = 387;
  using Fn = void(PN_CDECL*)(int32_t listId, int32_t index, unsigned char* countedOut, int32_t one, int32_t flag);
};

// ---- Numbers, strings and colours ---------------------------------------------

struct EqualStrings {
  static constexpr int32_t kNumber = 969;
  using Fn = int32_t(PN_CDECL*)(const char* zeroTerminatedA, const char* zeroTerminatedB, int32_t mode);
};

// ---- Objects, geometry and layers ---------------------------------------------

// The general door to services chosen by a code (499: the interface entry).
struct CallService {
  static constexpr int32_t kNumber = 326;
  using Fn = int32_t(PN_CDECL*)(int32_t code, void* input, void* output, int32_t alwaysOne);
};

}  // namespace Planora::Services
