#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

// A temporary path of the running test's own: tests run side by side, each alone and all in one process, and in
// several checkouts at once.
inline std::filesystem::path TestTempPath(const std::string& prefix) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return std::filesystem::temp_directory_path() /
         (prefix + "_" + test->test_suite_name() + "_" + test->name() + "_" + std::to_string(::getpid()));
}

}  // namespace testing_support
