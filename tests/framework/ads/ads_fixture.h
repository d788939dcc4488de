#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/controllers/ads_controller.h"
#include "framework/ads/facade/ads.h"
#include "framework/ads/networks/ads_factory.h"
#include "framework/framework_test.h"
#include "framework/startup/remote_config/remote_config.h"
#include "framework/tracking/recording_vendor.h"
#include "framework/tracking/tracking_manager.h"
#include "test_ads_network.h"

namespace ads_test {

using orvix::AdsNetworkID;

// Remote switches a test sets; every other read answers the caller's default.
class SwitchProvider : public orvix::RemoteConfigProvider {
 public:
  void Init() override {}
  void SetDefault(const std::string&, engine::Value) override {}
  std::int32_t GetInt(const std::string&, std::int32_t fallback) override { return fallback; }
  std::int64_t GetLong(const std::string&, std::int64_t fallback) override { return fallback; }
  double GetDouble(const std::string&, double fallback) override { return fallback; }
  std::string GetString(const std::string&, std::string fallback) override { return fallback; }
  bool GetBool(const std::string& key, bool fallback) override {
    auto found = bools.find(key);
    return found == bools.end() ? fallback : found->second;
  }

  std::map<std::string, bool> bools;

 protected:
  void Overlay(const std::string&, const engine::TypeDesc&, void*) override {}
};

// The ad layer over the test network, which stands in for ADMOB, APPLOVIN and IRONSRC; analytics go to a
// recording sink.
class AdsTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    // The layer keeps its first-launch mark in the preferences, in the data folder each test has of its own.
    FrameworkTest::SetUp();
    RegisterTestAdsTypes();
    orvix::tracking::RegisterTestVendors();
    orvix::tracking::RecordingVendor::Journal().clear();
    for (AdsNetworkID id : {AdsNetworkID::ADMOB, AdsNetworkID::APPLOVIN, AdsNetworkID::IRONSRC}) {
      orvix::ads::AdsFactory::SetNetworkCreator(id, "TestAdsNetwork");
    }
    auto provider = std::make_unique<SwitchProvider>();
    switches = provider.get();
    orvix::RemoteConfig::SetProvider(std::move(provider));
  }
  // One display entry of the network, as the ads settings write it.
  static std::string Display(const std::string& network, int order = 1, const std::string& placement = "unit") {
    return R"({"networkId": ")" + network + R"(", "order": )" + std::to_string(order) + R"(, "placement": ")" +
           placement + R"("})";
  }
  static std::string Format(const std::string& type, const std::string& displays) {
    return R"({"type": ")" + type + R"(", "displays": [)" + displays + "]}";
  }

  // Starts the layer with these Android formats (a JSON list of entries) over the enabled networks, plus any
  // further settings ("skipAds": false, ...), with analytics recorded.
  void StartAds(const std::vector<std::string>& formats, const std::string& settings = "",
                const std::string& networks = R"([{"id": "ADMOB", "enabled": true}])") {
    std::string list;
    for (const std::string& format : formats) list += (list.empty() ? "" : ", ") + format;
    WriteContent("GameAssets/ThirdPartyConfig.json",
                 R"({"trackingConfig": {"vendors": [{"id": 1, "name": "rec", "className": "RecordingVendor"}]},
                     "adsConfig": {)" +
                     settings + (settings.empty() ? "" : ", ") + R"("networks": )" + networks +
                     R"(, "android": {"formats": [)" + list + "]}}}");
    orvix::tracking::TrackingManager::Init();
    Ads::Init();
    orvix::tracking::RecordingVendor::Journal().clear();
  }

  static TestAdsNetwork& Network(AdsNetworkID id = AdsNetworkID::ADMOB) {
    return dynamic_cast<TestAdsNetwork&>(*Ads::GetAdsNetwork(id));
  }
  template <typename Unit = TestUnit>
  static Unit& UnitOf(AdsType type, AdsNetworkID id = AdsNetworkID::ADMOB) {
    return Network(id).UnitOf<Unit>(type);
  }
  // The analytics events sent since the layer started.
  static std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const std::string& line : orvix::tracking::RecordingVendor::Journal()) {
      if (line.starts_with("event 1 ")) names.push_back(line.substr(8));
    }
    return names;
  }
  // The last analytics event of this name with its parameters, "<name> (key,value)|...", or "" when none went out.
  static std::string SentWithParameters(const std::string& name) {
    auto* sink =
        dynamic_cast<orvix::tracking::RecordingVendor*>(orvix::tracking::TrackingManager::Ins()->Vendors().at(0).get());
    std::string found;
    for (const auto& sent : sink->events) {
      if (sent->Name() == name) found = sent->ToString();
    }
    return found;
  }

  SwitchProvider* switches = nullptr;
};

}  // namespace ads_test
