#pragma once
// What the stand-in's tests and the probe module agree on: the probe's actions, the
// service its nested-call action calls, and what each action writes into the result
// cell of the parameter block. The probe is a routine library that exercises the
// framework from inside a loaded module and reports what it saw.

#include <cstdint>

#include "planora/contract/CallingConventions.h"
#include "planora/contract/Records.h"

namespace probe {

inline constexpr const char* kModuleName = "StandinProbe";

// Answers of plugin_main.
inline constexpr int32_t kAnswerDone = 4;
inline constexpr int32_t kAnswerUnknownAction = 0;
inline constexpr int32_t kAnswerFailed = 1;

enum Action : int32_t {
  // Keeps a four-byte block from the secondary memory manager in the user-data word,
  // as a library keeps its data between calls; terminate frees it with that call's manager.
  kActionInitialise = -1,
  kActionTerminate = -2,
  // Writes a FrameReport of the framework globals as this call sees them.
  kActionReportFrame = 0,
  // Calls NestedCallService and writes a FrameReport from before and after it.
  kActionNestedCall = 1,
  // Allocates and frees through the primary manager and through services 503/504; writes a MemoryReport.
  kActionMemory = 2,
  // Loads the string-list entry named by a StringRequest in argument cell 0; the result
  // cell's kind is 1 when it loaded, its value bytes the counted string.
  kActionLoadString = 3,
};

// Not Planora's: a service the tests install so that it can call the probe again while it runs.
struct NestedCallService {
  static constexpr int32_t kNumber = 90001;
  using Fn = int32_t(PN_CDECL*)();
};

struct Frame {
  uintptr_t callback;
  uintptr_t services;
  uintptr_t interfaceEntry;
};

struct FrameReport {
  Frame before;
  Frame after;
  int32_t nestedAnswer;
};

struct MemoryReport {
  int32_t managerUsesHostAllocator;
  int32_t managerBlockMade;
  int32_t serviceBlockMade;
};

struct StringRequest {
  int32_t listId;
  int32_t index;
};

using Planora::ReadCell;
using Planora::WriteCell;

}  // namespace probe
