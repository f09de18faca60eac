#pragma once
// Comparing an output with its golden file, a file reviewed by hand that holds exactly
// the bytes the output must have. A mismatch reports a unified diff of the two.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace golden {

// The differences between two texts, line by line, as a unified diff with three lines
// of context; empty when the texts are equal.
std::string UnifiedDiff(const std::string& expected, const std::string& actual, const std::string& expectedName,
                        const std::string& actualName);

// Success when the file holds exactly actual. Otherwise the failure shows the diff, and
// the actual text is left beside the test's temporary files for review.
::testing::AssertionResult MatchesGoldenFile(const std::filesystem::path& goldenFile, const std::string& actual);

}  // namespace golden
