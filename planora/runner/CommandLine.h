#pragma once
// planora-run's command line: options, reading and checking the scenario, running it.

#include <ostream>
#include <string>
#include <vector>

namespace runner {

inline constexpr int kExitPassed = 0;
inline constexpr int kExitFailed = 1;     // a command or an expectation failed
inline constexpr int kExitMalformed = 2;  // the command line or the scenario is malformed

// The arguments after the program's name. Makes the one host of the run.
int RunFromCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace runner
