/*
 * Serves the call of a library routine by name. The caller passes the name as a length byte
 * followed by its characters. Each request is appended to the host's RoutineRequests before any
 * lookup, so every request is logged, even one with no match. FindRoutine takes the first library
 * module, in load order, whose resource list of routine names holds the name. The service
 * initialises that library through ModuleRegistry::CallLibrary if it is not yet initialised, then
 * calls it with the routine's position in the list.
 */
#include "planora/standin/LibraryRoutines.h"

#include <vector>

#include "planora/contract/Records.h"
#include "planora/contract/Services.h"
#include "planora/standin/Host.h"
#include "planora/standin/HostService.h"
#include "planora/standin/Modules.h"

namespace standin {

namespace {

// The same initialise action that ModuleRegistry::CallLibrary watches for to set
// LoadedModule::initialised.
constexpr int32_t kActionInitialise = -1;
constexpr int32_t kRoutineRan = 1;
constexpr int32_t kNoSuchRoutine = 0;

}  // namespace

std::optional<BoundRoutine> FindRoutine(Host& host, const std::string& routineName) {
  // An empty name never matches, even if a library lists an empty routine name.
  if (routineName.empty()) return std::nullopt;
  for (LoadedModule* module : host.Modules().Loaded()) {
    if (module->form != EntryForm::kLibrary) continue;
    const std::optional<std::vector<std::string>> names = host.Resources().RoutineNames(module->name);
    // A library with no list of routine names is skipped, not treated as an error.
    if (!names) continue;
    // The index is the name's position in the list: with names {"Open", "Close"}, "Close" binds
    // index 1.
    for (std::size_t index = 0; index < names->size(); ++index)
      if ((*names)[index] == routineName) return BoundRoutine{module, static_cast<int32_t>(index)};
  }
  return std::nullopt;
}

namespace {

bool IsEmptyBlock(const Planora::LibraryParameterBlock* block) {
  // A null block counts as not empty, so its request records emptyArguments as false.
  if (block == nullptr) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(block);
  for (std::size_t i = 0; i < sizeof(*block); ++i)
    if (bytes[i] != 0) return false;
  return true;
}

int32_t PN_CDECL ServeCallLibraryRoutine(const unsigned char* routineName, Planora::LibraryParameterBlock* parameters,
                                         int32_t minusOne) {
  if (routineName == nullptr) return kNoSuchRoutine;
  Host& host = Host::Current();
  // The first byte is the length: the bytes 3, 'A', 'd', 'd' give "Add".
  const std::string name(reinterpret_cast<const char*>(routineName + 1), routineName[0]);
  // Logged before the routine runs, so a routine it runs in turn comes after it.
  const std::size_t logged = host.RoutineRequests().size();
  // The answer starts as "no such routine" and is overwritten at its saved index once a routine is
  // found; entries are only appended, so the index stays valid.
  host.RoutineRequests().push_back({name, IsEmptyBlock(parameters), minusOne, kNoSuchRoutine});
  const std::optional<BoundRoutine> routine = FindRoutine(host, name);
  if (!routine) return kNoSuchRoutine;
  host.RoutineRequests()[logged].answer = kRoutineRan;

  ModuleRegistry& modules = host.Modules();
  // CallLibrary marks the library initialised before calling it, so this step runs once per
  // library until it is terminated.
  if (!routine->library->initialised) {
    Planora::LibraryParameterBlock empty{};
    modules.CallLibrary(*routine->library, kActionInitialise, reinterpret_cast<intptr_t>(&empty), host.Callback());
  }
  // The library works on a copy: nothing it writes reaches the caller's block.
  Planora::LibraryParameterBlock copy = parameters != nullptr ? *parameters : Planora::LibraryParameterBlock{};
  // Whatever the library answers is not passed on: once a routine is found, the service always
  // answers 1.
  modules.CallLibrary(*routine->library, routine->index, reinterpret_cast<intptr_t>(&copy), host.Callback());
  return kRoutineRan;
}

}  // namespace

void InstallLibraryRoutineServices(Host& host) {
  InstallService<Planora::Services::CallLibraryRoutine, &ServeCallLibraryRoutine>(host);
}

}  // namespace standin
