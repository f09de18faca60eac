#include "Formwright/Objects/RegenerationRunCheck.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Formwright/Objects/RegenerationRun.h"

namespace Formwright {

// Set for this file alone in debug and sanitizer builds (Formwright/Objects/CMakeLists.txt).
#ifdef FORMWRIGHT_CHECK_REGENERATION_RUN

bool IsRegenerationRunChecked() { return true; }

// A difference means a write to the layer that the index did not see: every later
// regeneration of the run would answer from a wrong index, so nothing goes on.
void CheckAgainstLayer(const CLayerIndex& kept) {
  const CLayerIndex read(kept.GetLayer());
  const std::string difference = kept.DifferenceFrom(read);
  if (difference.empty()) return;
  std::fprintf(stderr, "Regeneration run: the kept layer index differs from the layer: %s\n", difference.c_str());
  std::fflush(stderr);
  std::abort();
}

#else

bool IsRegenerationRunChecked() { return false; }

void CheckAgainstLayer(const CLayerIndex&) {}

#endif

}  // namespace Formwright
