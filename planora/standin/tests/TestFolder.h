#pragma once
// The running test's own folder under the temporary folder: the prefix, the test suite,
// the test and the process in one name, the slashes of parameterised names made dashes,
// so the folder is one level deep and removing it leaves nothing behind. The process
// keeps two builds' suites running at once on one machine out of each other's folders.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path TestFolder(const std::string& prefix) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + "-" + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid());
  for (char& c : name)
    if (c == '/') c = '-';
  return std::filesystem::path(::testing::TempDir()) / name;
}
