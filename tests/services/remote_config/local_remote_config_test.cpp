/*
 * Checks a remote config that reads its values from a content file and keeps the activated ones in
 * a store file. A fetch answers some frames later, and its values then outlive the object, since a
 * new one reads them back from the store. Defaults fill in for keys without a value, and values
 * are kept as text that is converted when asked for.
 */
#include "services/remote_config/local_remote_config.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "logged_errors.h"
#include "scene_fixture.h"

namespace services {
namespace {

class LocalRemoteConfigTest : public testing_support::SceneTest {
 protected:
  // The base SetUp goes first because the store's path is built from contentDir_.
  void SetUp() override {
    SceneTest::SetUp();
    store_ = contentDir_ / "data" / "remote_config.json";
  }

  // Each call gives a new object over the same two files, which is how a test plays the next run
  // of the program.
  LocalRemoteConfig Make() { return LocalRemoteConfig("remote.json", store_); }

  // Returns what the fetch answered: true when it activated new values, false when the file held
  // nothing new.
  bool FetchNow(LocalRemoteConfig& config) {
    engine::Task<bool> fetch = config.FetchAndActivate();
    Frame(3);
    EXPECT_TRUE(fetch.IsDone());
    return fetch.GetResult();
  }

  std::filesystem::path store_;
};

TEST_F(LocalRemoteConfigTest, FetchesAnswerLaterAndActivatedValuesOutliveTheRun) {
  WriteContent("remote.json", R"({"level_complete_tutorial": 4, "bonus_time": 12.5, "shop": true, "name": "abc"})");
  {
    LocalRemoteConfig config = Make();
    engine::Task<bool> fetch = config.FetchAndActivate();
    Frame();
    EXPECT_FALSE(fetch.IsDone());
    // Nothing is visible before the fetch is done, not even values already lying in the file.
    EXPECT_FALSE(config.GetValue("name"));
    Frame(2);
    ASSERT_TRUE(fetch.IsDone());
    EXPECT_TRUE(fetch.GetResult());
    EXPECT_EQ(config.GetValue("level_complete_tutorial")->AsLong(), 4);
    EXPECT_FALSE(FetchNow(config));
  }
  // The first object is gone and this one never fetches, so its values can only come from the
  // store.
  LocalRemoteConfig next = Make();
  EXPECT_EQ(next.GetValue("bonus_time")->AsDouble(), 12.5);
  EXPECT_TRUE(next.GetValue("shop")->AsBool());
  EXPECT_EQ(next.GetValue("name")->AsString(), "abc");
}

TEST_F(LocalRemoteConfigTest, AFailedFetchKeepsTheActivatedValues) {
  WriteContent("remote.json", R"({"name": "abc"})");
  LocalRemoteConfig config = Make();
  ASSERT_TRUE(FetchNow(config));
  // Without its source file the fetch fails, and the failure must not clear what was activated
  // before.
  std::filesystem::remove(contentDir_ / "remote.json");
  engine::Task<bool> fetch = config.FetchAndActivate();
  Frame(3);
  EXPECT_TRUE(fetch.Failed());
  EXPECT_THROW(fetch.GetResult(), std::runtime_error);
  EXPECT_EQ(config.GetValue("name")->AsString(), "abc");
}

TEST_F(LocalRemoteConfigTest, DefaultsStandInOnlyForKeysWithoutValues) {
  WriteContent("remote.json", R"({"name": "abc"})");
  LocalRemoteConfig config = Make();
  FetchNow(config);
  config.SetDefaults({{"name", "fallback"}, {"lives", 5}});
  // A later default replaces an earlier one for the same key, so "lives" goes from 5 to 6. The
  // "name" default stays hidden behind the fetched "abc".
  config.SetDefaults({{"lives", 6}});
  EXPECT_EQ(config.GetValue("name")->AsString(), "abc");
  EXPECT_EQ(config.GetValue("lives")->AsLong(), 6);
  EXPECT_FALSE(config.GetValue("other"));
}

TEST_F(LocalRemoteConfigTest, ABrokenStoreIsAWarningAndNoValues) {
  // This is the path of store_, written before the config is made, so the broken text is what it
  // finds.
  WriteContent("data/remote_config.json", "{broken");
  LocalRemoteConfig config = Make();
  EXPECT_FALSE(config.GetValue("name"));
  EXPECT_EQ(testing_support::LoggedWarnings().size(), 1u);
}

TEST(RemoteConfigValue, ReadsEachTypeOrThrows) {
  EXPECT_EQ(RemoteConfigValue("-42").AsLong(), -42);
  EXPECT_EQ(RemoteConfigValue("2.5").AsDouble(), 2.5);
  EXPECT_EQ(RemoteConfigValue("1e3").AsDouble(), 1000);
  for (const char* text : {"true", "TRUE", "1", "yes", "on"}) EXPECT_TRUE(RemoteConfigValue(text).AsBool()) << text;
  for (const char* text : {"false", "0", "no", "Off", ""}) EXPECT_FALSE(RemoteConfigValue(text).AsBool()) << text;
  // The whole text must be a whole number in range: "2.5" and "12abc" only begin like one, and the
  // last has twenty digits where a signed 64-bit number holds at most nineteen. Empty text throws
  // here, though it reads as false above.
  for (const char* text : {"abc", "", "2.5", "12abc", "99999999999999999999"}) {
    EXPECT_THROW(RemoteConfigValue(text).AsLong(), std::invalid_argument) << text;
  }
  EXPECT_THROW(RemoteConfigValue("abc").AsDouble(), std::invalid_argument);
  EXPECT_THROW(RemoteConfigValue("maybe").AsBool(), std::invalid_argument);
}

}  // namespace
}  // namespace services
