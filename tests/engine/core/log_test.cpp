/*
 * Logs a warning and an expected error: only the error is counted, and its text uses up the
 * expectation.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include "logged_errors.h"

TEST(Log, CountsErrorsAndLetsATestExpectOne) {
  engine::ResetLoggedErrorCount();
  testing_support::ExpectLoggedError("disk full");
  engine::LogWarning("only a warning");
  engine::LogError("saving failed: {}", "disk full");
  EXPECT_EQ(engine::LoggedErrorCount(), 1);
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
}
