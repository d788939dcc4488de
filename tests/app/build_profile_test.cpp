/*
 * Checks which build profile a name selects, seen through the cheat flag of GlobalConfig, and
 * which names count as a developer build.
 */
#include "app/build_profile.h"

#include <gtest/gtest.h>

#include "framework/framework_test.h"
#include "framework/startup/global_config.h"
#include "logged_errors.h"

namespace {

class BuildProfile : public testing_support::FrameworkTest {};

TEST_F(BuildProfile, ShippedSelectionOrANamedProfile) {
  ASSERT_TRUE(app::ChooseBuildProfile(std::nullopt));
  EXPECT_FALSE(orvix::GlobalConfig::Ins()->CheatEnabled());
  // Chosen after the shipped selection in the same test, so a second choice has to override the
  // first.
  ASSERT_TRUE(app::ChooseBuildProfile("developer"));
  EXPECT_TRUE(orvix::GlobalConfig::Ins()->CheatEnabled());
}

TEST_F(BuildProfile, UnknownNameFails) {
  testing_support::ExpectLoggedError("No build profile is named \"nightly\"");
  EXPECT_FALSE(app::ChooseBuildProfile("nightly"));
}

TEST_F(BuildProfile, OnlyTheDeveloperProfileInAnyLetterCaseIsADevelopmentBuild) {
  for (const char* name : {"developer", "DEVELOPER", "Developer"}) EXPECT_TRUE(app::IsDeveloperProfile(name)) << name;
  // "develop" and "developers" rule out a match by prefix in either direction.
  for (const char* name : {"release", "develop", "developers"}) EXPECT_FALSE(app::IsDeveloperProfile(name)) << name;
  EXPECT_FALSE(app::IsDeveloperProfile(std::nullopt));
}

}  // namespace
