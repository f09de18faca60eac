/*
 * Resolves a golden file's name under FORMWRIGHT_PLS_GOLDEN_DIR and hands the comparison to the
 * shared golden-file check.
 */
#include "Source/PLSExporter/tests/GoldenFiles.h"

#include "Source/tests/GoldenFile.h"

namespace pls_test {

std::string GoldenPath(const std::string& name) { return std::string(FORMWRIGHT_PLS_GOLDEN_DIR) + "/" + name; }

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenName) {
  return golden::MatchesGoldenFile(GoldenPath(goldenName), actual);
}

}  // namespace pls_test
