#pragma once
// What the end-to-end tests of the library entry and the two test modules agree on.
//
// TestRoutineLibrary is a routine library built on the framework's library entry.
// Its routine answers initialise with the bits of value 8 unless told otherwise, so
// Planora sees an outstanding initialisation. Its routine names are bound through a
// routines.txt that the tests write, in this order.
//
// TestRoutineCaller runs one routine by name through Planora, as the menu and tool
// modules do.

#include <cstdint>

#include "planora/contract/ParameterCells.h"
#include "planora/contract/Records.h"

namespace testlib {

inline constexpr const char* kLibraryName = "TestRoutineLibrary";
inline constexpr const char* kCallerName = "TestRoutineCaller";

enum Routine : int32_t {
  // Writes a LibraryReport into the result cell.
  kReport = 0,
  // The next initialise answers argument 0 (as a short) as its result bits.
  kSetInitializeBits = 1,
  // Keeps what it received (EchoRecord) and keeps argument 0 as its user-data word;
  // writes kEchoMark into its own result cell.
  kEcho = 2,
  // Holds its secondary memory manager, runs "Echo" by name with argument 0, then
  // writes a NestingReport into the result cell.
  kCallByName = 3,
};
inline constexpr const char* kRoutineNames[] = {"Report", "SetInitializeBits", "Echo", "CallByName"};
inline constexpr int16_t kEchoMark = 0x5E;
inline constexpr int32_t kDefaultInitializeBits = 8;

struct EchoRecord {
  int32_t count;        // echoes so far
  int32_t index;        // the routine index the latest one ran as
  int16_t kinds[2];     // of argument cells 0 and 1
  int16_t values[2];    // their shorts
  char servedText[32];  // entry 1 of string list 12000, loaded while the echo ran
};

struct LibraryReport {
  int32_t outstandingInitialisations;
  EchoRecord echo;
};

struct NestingReport {
  int32_t nestedAnswer;           // Planora's answer to the nested call by name
  int32_t sameSecondaryManager;   // the manager held across the nested call is still installed
  int32_t managerStillAllocates;  // and still gives and takes back a block
  EchoRecord echo;
};

// The caller's action 0: argument cell 0 holds the routine's name as a counted string,
// cells 1 to 9 the arguments for cells 0 to 8 of the routine (copied when their kind
// is not 0). It writes a CallerReport into its result cell.
struct CallerReport {
  int32_t answer;
  int16_t ownResultKind;  // the result cell of the caller's own table after the call
};

using Planora::ReadCell;
using Planora::WriteCell;

}  // namespace testlib
