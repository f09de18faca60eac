#pragma once
// The running test's own folder under the temporary folder: the prefix, the test suite
// and the test in one name, the slashes of parameterised names made dashes, so the
// folder is one level deep and removing it leaves nothing behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline std::filesystem::path TestFolder(const std::string& prefix) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + "-" + test->test_suite_name() + "-" + test->name();
  for (char& c : name)
    if (c == '/') c = '-';
  return std::filesystem::path(::testing::TempDir()) / name;
}
