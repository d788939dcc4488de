#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ads/facade/ads.h"
#include "framework/ads/networks/ads_factory.h"
#include "framework/ads/test_ads_network.h"
#include "framework/startup/remote_config/remote_config.h"
#include "framework/startup/remote_config/remote_config_provider.h"
#include "framework/tracking/recording_vendor.h"
#include "framework/tracking/tracking_manager.h"
#include "game/level/hud/level_ui_test.h"

namespace ads_game_test {

using ads_test::TestUnit;
using orvix::AdsType;
using orvix::ads::Ads;

// Remote numbers a test sets; every other read answers the caller's default. A double read of a key in `broken`
// raises an error.
class NumberProvider : public orvix::RemoteConfigProvider {
 public:
  void Init() override {}
  void SetDefault(const std::string&, engine::Value) override {}
  std::int32_t GetInt(const std::string& key, std::int32_t fallback) override {
    auto found = ints.find(key);
    return found == ints.end() ? fallback : found->second;
  }
  std::int64_t GetLong(const std::string&, std::int64_t fallback) override { return fallback; }
  double GetDouble(const std::string& key, double fallback) override {
    if (broken.contains(key)) throw std::runtime_error("unreadable " + key);
    auto found = doubles.find(key);
    return found == doubles.end() ? fallback : found->second;
  }
  std::string GetString(const std::string&, std::string fallback) override { return fallback; }
  bool GetBool(const std::string&, bool fallback) override { return fallback; }

  std::map<std::string, int> ints;
  std::map<std::string, double> doubles;
  std::map<std::string, bool> broken;

 protected:
  void Overlay(const std::string&, const engine::TypeDesc&, void*) override {}
};

// The in-level view and its level controller (see LevelUiTest) over an ad layer whose every format is served by
// the hand-driven test network; remote numbers come from the test.
class AdsGameTest : public testing_support::LevelUiTest {
 protected:
  void SetUp() override {
    LevelUiTest::SetUp();
    ads_test::RegisterTestAdsTypes();
    orvix::tracking::RegisterTestVendors();
    for (auto id : {orvix::AdsNetworkID::ADMOB, orvix::AdsNetworkID::APPLOVIN, orvix::AdsNetworkID::IRONSRC}) {
      orvix::ads::AdsFactory::SetNetworkCreator(id, "TestAdsNetwork");
    }
    auto provider = std::make_unique<NumberProvider>();
    remote = provider.get();
    orvix::RemoteConfig::SetProvider(std::move(provider));
  }

  // Every format on the test network, with analytics recorded.
  void StartAds() {
    std::string formats;
    for (const char* type : {"BANNER", "INTERSTITIAL", "REWARDED", "NATIVE", "APP_OPEN", "RWD_INTER"}) {
      formats += std::string(formats.empty() ? "" : ", ") + R"({"type": ")" + type +
                 R"(", "displays": [{"networkId": "ADMOB", "order": 1, "placement": "unit"}]})";
    }
    WriteContent("GameAssets/ThirdPartyConfig.json",
                 R"({"trackingConfig": {"vendors": [{"id": 1, "name": "rec", "className": "RecordingVendor"}]},
                     "adsConfig": {"skipAds": false, "networks": [{"id": "ADMOB", "enabled": true}], "android": {"formats": [)" +
                     formats + "]}}}");
    orvix::tracking::TrackingManager::Init();
    Ads::Init();
  }
  static TestUnit& UnitOf(AdsType type) {
    return dynamic_cast<ads_test::TestAdsNetwork&>(*Ads::GetAdsNetwork(orvix::AdsNetworkID::ADMOB))
        .UnitOf<TestUnit>(type);
  }
  // Interstitials here have no minimum interval.
  void LoadInterstitial() { UnitOf(AdsType::INTERSTITIAL).LoadAd(); }

  NumberProvider* remote = nullptr;
};

}  // namespace ads_game_test
