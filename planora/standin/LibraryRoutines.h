#pragma once
// Service 667: a module runs a routine of a routine library by name, as Planora offers
// the routines of every library it has loaded.
//
// Each library binds its routine names to the indices its plugin_main takes, through
// its resources (routines.txt, see resources/README.md). The service finds the first
// loaded library, in load order, that binds the name; initialises it first (-1) when
// it is not initialised; then calls it with the routine's index, a copy of the caller's
// parameter block (what the routine writes into its block stays with it) and the
// library's own user-data word. It answers 1 when the routine ran, 0 when no loaded
// library binds the name. The trailing -1 is Planora's: recorded, not used.

#include <cstdint>
#include <optional>
#include <string>

namespace standin {

class Host;
struct LoadedModule;

// One request to run a routine by name, as the host received it.
struct RoutineRequest {
  std::string name;
  // Whether every byte of the caller's parameter block was 0 (an empty argument table).
  bool emptyArguments = false;
  int32_t trailing = 0;
  // The service's answer: 1 the routine ran, 0 no loaded library binds the name.
  int32_t answer = 0;
};

struct BoundRoutine {
  LoadedModule* library;
  int32_t index;
};

// The first loaded library that binds the name (compared byte for byte), with its index.
std::optional<BoundRoutine> FindRoutine(Host& host, const std::string& routineName);

void InstallLibraryRoutineServices(Host& host);

}  // namespace standin
