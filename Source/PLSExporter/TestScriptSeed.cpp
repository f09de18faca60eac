#include "Source/PLSExporter/TestScriptSeed.h"

#include "PNFC/Tools/Clock.h"

namespace PLSExporter {

uint32_t TakeTestScriptSeed(int32_t argument, int32_t* kept) {
  if (kept == nullptr) return 0;
  if (argument == kSameRandomTexts) return static_cast<uint32_t>(*kept);
  if (argument != kNewRandomTexts) return 0;
  // The low 32 bits of the time, added round 32 bits.
  const auto seconds = static_cast<uint32_t>(PNFC::Tools::ReadClock().secondsSince1970);
  const uint32_t seed = seconds + static_cast<uint32_t>(*kept);
  *kept = static_cast<int32_t>(seed);
  return seed;
}

}  // namespace PLSExporter
