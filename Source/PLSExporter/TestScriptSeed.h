#pragma once
// Which random texts the test script gets. The routine's argument asks for new ones,
// for the last ones again, or for none; the seed that selects them lives between calls
// in the routine's user-data block, so the same texts can be written again later.

#include <cstdint>

namespace PLSExporter {

// The routine's argument.
enum ETestScriptTexts : int32_t {
  kNewRandomTexts = 2,   // a new seed: the clock's seconds plus the kept seed
  kSameRandomTexts = 3,  // the kept seed again
};

// The seed for the argument, 0 for no random texts. A new seed is kept in *kept; adding
// the kept seed makes two calls within one second differ. Without a kept block (null)
// there are no random texts.
uint32_t TakeTestScriptSeed(int32_t argument, int32_t* kept);

}  // namespace PLSExporter
