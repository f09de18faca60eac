#pragma once
// The exporter's golden files: goldens/<name> beside these tests, compared through the
// project's one golden-file check (a unified diff on mismatch; a golden file is never
// rewritten by a test).

#include <gtest/gtest.h>

#include <string>

namespace pls_test {

std::string GoldenPath(const std::string& name);

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenName);

}  // namespace pls_test
