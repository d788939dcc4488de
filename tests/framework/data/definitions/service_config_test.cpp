/*
 * Checks the third-party settings, first the defaults that an empty file leaves and the shipped
 * file, then smaller parts on records made in memory: built-in features, ad display entries and
 * named placements. Lookups go from the ads settings to the platform's formats and on to the
 * displays of one format, and they return null where nothing is configured. The placement calls
 * change each display of a format together.
 */
#include <gtest/gtest.h>

#include "framework/data/definitions/ads_values.h"
#include "framework/data/definitions/feature_config.h"
#include "framework/data/definitions/third_party_config.h"
#include "framework/framework_test.h"

namespace test_service_config {

using orvix::AdsConfig;
using orvix::AdsType;
using orvix::ThirdPartyConfig;

class ServiceConfig : public testing_support::FrameworkTest {
 protected:
  ThirdPartyConfig& Load(const std::string& json) {
    WriteContent("GameAssets/ThirdPartyConfig.json", json);
    ThirdPartyConfig* config = ThirdPartyConfig::Ins();
    if (!config) throw std::runtime_error("the settings did not load");
    return *config;
  }
};

TEST_F(ServiceConfig, AnEmptyFileGivesEveryRecordItsDefaults) {
  ThirdPartyConfig& config = Load("{}");
  engine::SaveContext save;
  // Writing the record turns its switches into named fields, so all of them can be checked without
  // listing them; the count catches one that is added or lost.
  engine::Value switches = engine::FieldCodec<orvix::SymbolDefined>::Write(config.mobileDefine, save);
  EXPECT_EQ(switches.AsObject().size(), 15u);
  for (const auto& [name, on] : switches.AsObject()) EXPECT_FALSE(on.AsBool()) << name;
  EXPECT_TRUE(config.firbaseConfig.dynamicLinkDomain.empty());
  EXPECT_TRUE(config.firbaseConfig.dynamicLinkPrefix.empty());
  EXPECT_EQ(config.pushNotiConfig.hourToPush, 8);
  EXPECT_EQ(config.pushNotiConfig.days, 7);
  EXPECT_TRUE(config.trackingConfig.appFlyerKey.empty());
  EXPECT_TRUE(config.trackingConfig.vendors.empty());
  EXPECT_TRUE(config.trackingConfig.customEvents.empty());

  const AdsConfig& ads = config.adsConfig;
  EXPECT_TRUE(ads.skipAds);
  EXPECT_EQ(ads.skipAdsDuration, 90);
  EXPECT_EQ(ads.banner.reloadInterval, 3);
  EXPECT_EQ(ads.banner.refreshInterval, 30);
  // This is the app-open ads' own switch, and its default differs from the general one above.
  EXPECT_FALSE(ads.appOpenAds.skipAds);
  EXPECT_EQ(ads.appOpenAds.skipAdsDuration, 90);
  EXPECT_EQ(ads.appOpenAds.showAtLaunchTimeout, 5);
  EXPECT_TRUE(ads.appOpenAds.skipAtFirstLaunch);
  EXPECT_EQ(ads.nativeAds.delayRefreshSeconds, 30);
  EXPECT_TRUE(ads.networks.empty());
  EXPECT_TRUE(ads.AdsPlatform().formats.empty());
  EXPECT_EQ(ads.FindAdsNetwork(orvix::AdsNetworkID::STUB), nullptr);
}

TEST_F(ServiceConfig, ShippedSettingsLoad) {
  ThirdPartyConfig* config = ThirdPartyConfig::Ins();
  ASSERT_NE(config, nullptr);
  // The game's ads come from the simulated mediation network.
  const orvix::AdsNetworkConfig* network = config->adsConfig.FindAdsNetwork(orvix::AdsNetworkID::APPLOVIN);
  ASSERT_NE(network, nullptr);
  EXPECT_TRUE(network->enabled);
  const orvix::AdsFormatConfig* rewarded = config->adsConfig.AdsPlatform().FindAdsFormat(AdsType::REWARDED);
  ASSERT_NE(rewarded, nullptr);
  // Fatal, because the next line reads the first display.
  ASSERT_EQ(rewarded->displays.size(), 1u);
  EXPECT_EQ(rewarded->displays[0].networkId, orvix::AdsNetworkID::APPLOVIN);
  EXPECT_EQ(config->adsConfig.AdsPlatform().FindAdsFormat(AdsType::APP_OPEN), nullptr);
}

TEST(BuiltInFeatures, AreTheSameFixedRecordsOnEveryAccess) {
  const auto& online = orvix::FeatureConfig::OnlineReward();
  // Comparing addresses shows that the accessor returns a reference to one stored pointer, not a
  // new one each time.
  EXPECT_EQ(&online, &orvix::FeatureConfig::OnlineReward());
  const std::shared_ptr<orvix::FeatureConfig> all[] = {online, orvix::FeatureConfig::Achievement(),
                                                       orvix::FeatureConfig::Arena(), orvix::FeatureConfig::Gatcha()};
  const char* names[] = {"OnlineReward", "Achievement", "Arena", "Gatcha"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(all[i]->name, names[i]);
    EXPECT_FALSE(all[i]->canEditName);
    EXPECT_EQ(all[i]->unlockConditionId, -1);
  }
  EXPECT_TRUE(orvix::FeatureConfig("Race").canEditName);
}

TEST(AdsSettings, DisplayEntriesOfferTheirUnitIds) {
  orvix::DisplayConfig display;
  // An empty placement gives an empty list, not a list with one empty string.
  EXPECT_TRUE(display.Placements().empty());
  display.placement = "unit-a";
  display.placement2nds = {"x", "y"};
  EXPECT_EQ(display.Placements(), std::vector<std::string>{"unit-a"});
  // useMultiPlacements picks which of the two is offered; the other accessor answers empty even
  // when its field is filled.
  EXPECT_TRUE(display.Placement2nds().empty());
  display.useMultiPlacements = true;
  EXPECT_TRUE(display.Placements().empty());
  EXPECT_EQ(display.Placement2nds(), (std::vector<std::string>{"x", "y"}));

  display.networkId = orvix::AdsNetworkID::ADMOB;
  display.order = 2;
  EXPECT_EQ(display.ToString(), "ADMOB|2");
  EXPECT_EQ(orvix::ToString(AdsType::RWD_INTER), "RWD_INTER");
  EXPECT_EQ(orvix::DisableRemoteKey(AdsType::REWARDED), "disable_rewarded_ads");
}

TEST(AdsSettings, NamedPlacementUpkeepTouchesEveryDisplayOfTheFormat) {
  AdsConfig ads;
  orvix::AdsPlacementNameDefine define("Double Reward");
  define.id = 9;
  ads.OnAdsPlacementNameAdded(AdsType::REWARDED, define);  // no such format: nothing happens

  // AdsPlatform() has to give the android settings in the test build for the checks below to see
  // these formats.
  ads.android.formats.push_back({AdsType::REWARDED, {orvix::DisplayConfig(), orvix::DisplayConfig()}});
  ads.android.formats.push_back({AdsType::BANNER, {orvix::DisplayConfig()}});
  ads.OnAdsPlacementNameAdded(AdsType::REWARDED, define);
  // A repeated add is not filtered out: each display gets a second entry with id 9.
  ads.OnAdsPlacementNameAdded(AdsType::REWARDED, define);
  // Taken after the last push into formats, which could move the displays; later changes show
  // through this reference.
  const auto& displays = ads.AdsPlatform().FindAdsFormat(AdsType::REWARDED)->displays;
  for (const auto& display : displays) {
    ASSERT_EQ(display.adsPlacements.size(), 2u);
    EXPECT_EQ(display.adsPlacements[0]->id, 9);
    // An added entry carries the id alone; the name comes with the change call below.
    EXPECT_EQ(display.adsPlacements[0]->name, "");
  }
  EXPECT_TRUE(ads.AdsPlatform().FindAdsFormat(AdsType::BANNER)->displays[0].adsPlacements.empty());

  // Of the two entries with id 9, only the first is renamed.
  ads.OnAdsPlacementNameChanged(AdsType::REWARDED, define);
  EXPECT_EQ(displays[1].adsPlacements[0]->name, "Double Reward");
  EXPECT_EQ(displays[1].adsPlacements[1]->name, "");
  // Removal also takes just the first match, the renamed entry, so the unnamed one is what
  // remains.
  ads.OnAdsPlacementNameRemoved(AdsType::REWARDED, define);
  for (const auto& display : displays) {
    ASSERT_EQ(display.adsPlacements.size(), 1u);
    EXPECT_EQ(display.adsPlacements[0]->name, "");
  }
}

TEST(AdsSettings, SharedValues) {
  orvix::AdsRect rect(10, 20, 300, 50);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.ToString(), "(x:10, y:20, width:300, height:50)");
  orvix::NativeAdsData native(orvix::NativeAdsType::MEDIUM);
  EXPECT_EQ(native.rect.width, 0);
  EXPECT_EQ(native.textColor, (engine::Color{1, 1, 1, 1}));
  // Initialising from a literal with = needs a constructor that is not explicit, so this line
  // checks that too.
  orvix::RewardsAdsPlacementName placement = "Double Reward";
  EXPECT_EQ(static_cast<const std::string&>(placement), "Double Reward");
}

}  // namespace test_service_config
