// A test program for the check's own cases (tests/listing/CMakeLists.txt): one suite
// whose case struct prints as its bytes, and one whose case has a PrintTo. Its tests
// only need listing; it is no program of the suite.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

struct BareCase {
  int32_t width;
  int32_t height;
};

class BareCaseTest : public ::testing::TestWithParam<BareCase> {};

TEST_P(BareCaseTest, IsListed) { EXPECT_GT(GetParam().width, 0); }

INSTANTIATE_TEST_SUITE_P(Sizes, BareCaseTest, ::testing::Values(BareCase{3, 4}));

struct PrintedCase {
  int32_t width;
  int32_t height;
};

void PrintTo(const PrintedCase& c, std::ostream* out) { *out << c.width << " by " << c.height; }

class PrintedCaseTest : public ::testing::TestWithParam<PrintedCase> {};

TEST_P(PrintedCaseTest, IsListed) { EXPECT_GT(GetParam().width, 0); }

INSTANTIATE_TEST_SUITE_P(Sizes, PrintedCaseTest, ::testing::Values(PrintedCase{3, 4}));

}  // namespace
