// planora-run: runs a scenario file against the stand-in host.

#include <iostream>
#include <string>
#include <vector>

#include "planora/runner/CommandLine.h"

int main(int argc, char** argv) {
  return runner::RunFromCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
