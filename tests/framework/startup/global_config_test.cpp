/*
 * Tests write a profile list and a global configuration into the content folder, load the
 * configuration singleton and check the settings it answers with. The answers depend on which
 * profile SelectProfile() finds for the selected id, so files have to be written before Config()
 * runs. The last test writes nothing and reads the shipped settings.
 */
#include "framework/startup/global_config.h"

#include <gtest/gtest.h>

#include "framework/framework_test.h"

namespace {

using orvix::GlobalConfig;

class GlobalConfigTest : public testing_support::FrameworkTest {
 protected:
  // Profile 8 leaves out the address, the environment and logRestApi, and differs from 7 in
  // signing the user in.
  void WriteProfiles() {
    WriteContent("GameAssets/Profiles.json", R"({"profiles": [
      {"id": 7, "name": "Cloud", "storeRemoteData": true, "authenticateUser": false, "logRestApi": true,
       "leaderboardUrl": "http://example.test", "environment": "Staging"},
      {"id": 8, "name": "Online", "storeRemoteData": true, "authenticateUser": true}]})");
  }
  // The file comes first, then the instance, then the selection. A test that needs profiles calls
  // WriteProfiles() before this.
  GlobalConfig& Config(int selected) {
    WriteContent("GameAssets/GlobalConfig.json", R"({"selectedProfileId": )" + std::to_string(selected) +
                                                     R"(, "languages": [{"code": "fr", "text": "Français"}]})");
    GlobalConfig& config = *GlobalConfig::Ins();
    config.SelectProfile();
    return config;
  }
};

TEST_F(GlobalConfigTest, WithoutAProfileLogsAndCheatsAreOnAndOnlineIsOff) {
  WriteProfiles();
  // 99 matches neither 7 nor 8, so no profile is selected and the built-in answers apply.
  GlobalConfig& config = Config(99);
  EXPECT_EQ(config.SelectedProfile(), nullptr);
  EXPECT_TRUE(config.DebugLog() && config.VerboseLog() && config.CheatEnabled() && config.CheatNewDay());
  EXPECT_FALSE(config.AuthenticateUser() || config.StoreRemoteData() || config.SyncDate() || config.SyncArena() ||
               config.LogRestApi());
  EXPECT_EQ(config.FakeUserId(), "");
  EXPECT_THROW(config.LeaderboardURL(), std::logic_error);
}

TEST_F(GlobalConfigTest, TheSelectedProfileDecides) {
  WriteProfiles();
  GlobalConfig& config = Config(7);
  ASSERT_NE(config.SelectedProfile(), nullptr);
  EXPECT_EQ(config.SelectedProfile()->name, "Cloud");
  EXPECT_FALSE(config.DebugLog() || config.VerboseLog() || config.CheatEnabled());
  EXPECT_TRUE(config.LogRestApi());
  EXPECT_FALSE(config.StoreRemoteData()) << "cloud storage needs sign-in too";
  EXPECT_EQ(config.LeaderboardURL(), "http://example.test");
  EXPECT_EQ(config.GameServiceURL(), config.LeaderboardURL());
  EXPECT_EQ(config.Environment(), orvix::LaunchEnvironment::Staging);

  // Changing the id is followed by a new selection. Profile 8 has both storeRemoteData and
  // authenticateUser, so storage turns on where profile 7 kept it off.
  config.selectedProfileId = 8;
  config.SelectProfile();
  EXPECT_TRUE(config.StoreRemoteData());
}

TEST_F(GlobalConfigTest, LanguageNamesFallBackToEnglish) {
  // Only "fr" is listed, and the match is case-sensitive: "FR" misses. "English" is not in the
  // written file, so it comes from the code.
  GlobalConfig& config = Config(0);
  EXPECT_EQ(config.FindLanguageText("fr"), "Français");
  EXPECT_EQ(config.FindLanguageText("FR"), "English");
  EXPECT_EQ(config.FindLanguageText("xx"), "English");
}

TEST_F(GlobalConfigTest, ShippedSettingsSelectTheReleaseProfile) {
  GlobalConfig* config = GlobalConfig::Ins();
  ASSERT_NE(config, nullptr);
  config->SelectProfile();
  ASSERT_NE(config->SelectedProfile(), nullptr);
  EXPECT_EQ(config->SelectedProfile()->name, "Release");
  EXPECT_FALSE(config->CheatEnabled());
}

}  // namespace
