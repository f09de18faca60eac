#pragma once
// Generated files compared with the golden files beside the tests. A mismatch shows a
// unified diff and leaves the actual text in the build folder for review; a golden
// file is never rewritten by a test.

#include <gtest/gtest.h>

#include <string>

namespace pls_test {

// The golden file's path: goldens/<name> in this folder of the source tree. Actual
// texts that differ go to pls-actual/ in the build folder.
std::string GoldenPath(const std::string& name);

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenName);

// A unified diff (three lines of context) from expected to actual; empty when equal.
std::string UnifiedDiff(const std::string& expected, const std::string& actual, const std::string& expectedName,
                        const std::string& actualName);

}  // namespace pls_test
