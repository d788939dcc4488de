/*
 * Checks that a named record draws a nonnegative id and that a clone keeps its class and fields
 * but gets an id of its own.
 */
#include <gtest/gtest.h>

#include "framework/framework_test.h"
#include "framework/startup/profile_config.h"

namespace {

TEST(BaseData, NamedRecordsDrawIdsAndEmptyOnesStartAtZero) {
  EXPECT_EQ(orvix::BaseData().id, 0);
  orvix::BaseData named("coin");
  EXPECT_GE(named.id, 0);
  EXPECT_LT(named.id, 2147483647);
  EXPECT_EQ(named.ToString(), "coin");
}

class BaseDataCopy : public testing_support::FrameworkTest {};

TEST_F(BaseDataCopy, CloneKeepsClassAndFieldsWithAFreshId) {
  orvix::ProfileConfig profile("Tester");
  profile.cheatEnabled = true;
  profile.environment = orvix::LaunchEnvironment::Dev;
  std::shared_ptr<orvix::BaseData> copy = profile.Clone();
  // Clone() returns the base type, so the cast proves that the copy is still a whole
  // ProfileConfig.
  auto* typed = dynamic_cast<orvix::ProfileConfig*>(copy.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->name, "Tester");
  EXPECT_TRUE(typed->cheatEnabled);
  EXPECT_EQ(typed->environment, orvix::LaunchEnvironment::Dev);
  EXPECT_NE(typed->id, profile.id);
}

}  // namespace
