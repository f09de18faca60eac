#pragma once
// What every fuzz target shares: a run folder of the process's own, a fresh stand-in
// host per input with the real modules loaded from the build, and the rules checked
// after each input. A broken rule stops the fuzzer with a message, so the input that
// broke it is kept as a crash.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "planora/standin/Host.h"

namespace fuzz {

// The tag of the data block in which a layer keeps its layout settings ('LDOD').
inline constexpr uint32_t kLayoutDataTag = 0x4C444F44;

// Keeps the input about to run in the file that FORMWRIGHT_FUZZ_CURRENT_INPUT names (when
// set), so that a run killed from outside, stuck where libFuzzer's own timeout cannot
// save its input, still leaves the input behind. Every target calls it first.
void RememberInput(const uint8_t* data, std::size_t size);

// A folder under the system's temporary folder, made on first use and removed when the
// process ends.
const std::filesystem::path& RunFolder();

// Stops the run: the input broke a rule the target checks.
[[noreturn]] void Fail(const std::string& what);

void WriteRunFile(const std::string& name, std::string_view bytes);

// Runs a scenario (the runner's format) against host; every command must succeed.
// Relative fixture paths are taken from the run folder.
void RunScenario(standin::Host& host, const std::string& scenario);

// Everything taken from the host was given back.
void ExpectBalanced(const standin::Host& host);

// The host's drawing saves; opened again and saved again it gives the same text.
void ExpectSaveOpenSaveStable(standin::Host& host);

// The bytes of every layout data block of every layer, in drawing order.
std::string LayoutDataBlocks(standin::Host& host);

// True when a routine told the user that a layer's stored layout settings could not be
// read (those settings must then be left as they were).
bool ShowedUnreadableSettings(standin::Host& host);

// Runs the routine lines (scenario commands) with FormwrightLibrary and FormwrightControl
// loaded, terminates the library, and checks what must hold after any routine on any
// drawing: the ledgers balanced, stored layout settings that a routine reported as
// unreadable left exactly as they were, and a drawing that saves, opens and saves again
// the same.
void RunLayerRoutines(standin::Host& host, const std::string& routineLines);

}  // namespace fuzz
