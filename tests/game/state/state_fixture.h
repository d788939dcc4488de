#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "framework/player/player_fixture.h"
#include "framework/startup/remote_config/remote_config.h"
#include "framework/startup/remote_config/remote_config_provider.h"
#include "framework/tracking/recording_vendor.h"
#include "framework/tracking/tracking_manager.h"
#include "game/game_types.h"

namespace state_test {

// Remote integers a test sets; every other read answers the caller's default.
class IntProvider : public orvix::RemoteConfigProvider {
 public:
  void Init() override {}
  void SetDefault(const std::string&, engine::Value) override {}
  std::int32_t GetInt(const std::string& key, std::int32_t fallback) override {
    auto found = ints->find(key);
    return found == ints->end() ? fallback : found->second;
  }
  std::int64_t GetLong(const std::string&, std::int64_t fallback) override { return fallback; }
  double GetDouble(const std::string&, double fallback) override { return fallback; }
  std::string GetString(const std::string&, std::string fallback) override { return fallback; }
  bool GetBool(const std::string&, bool fallback) override { return fallback; }

  std::map<std::string, int>* ints = nullptr;

 protected:
  void Overlay(const std::string&, const engine::TypeDesc&, void*) override {}
};

// The player's parts over the shipped user properties and currencies, with the game's classes registered, a
// small tuning asset of five tiles, remote integers the test sets and analytics to a recording sink.
class StateTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("GameAssets/ThirdPartyConfig.json",
                 R"({"trackingConfig": {"vendors": [{"id": 1, "className": "RecordingVendor"}]}})");
    WriteTuning(5);
    Prepare();
  }

  void RestartGame() {
    RestartPlayer();
    Prepare();
  }

  // Tiles 101, 102, ... and a level chest every 4 levels, a star chest of 10 stars.
  void WriteTuning(int tiles) {
    std::string list;
    for (int i = 0; i < tiles; ++i) {
      list += (i ? "," : "") + std::string(R"({"tileID": )") + std::to_string(101 + i) + "}";
    }
    WriteContent("GameAssets/GameConfig.json",
                 R"({"tileConfigs": [)" + list + R"(], "levelChestStamp": 4, "starChestAmount": 10})");
  }

  // The analytics events of that name, oldest first.
  static std::vector<std::shared_ptr<orvix::tracking::TrackingEvent>> Sent(const std::string& name) {
    std::vector<std::shared_ptr<orvix::tracking::TrackingEvent>> sent;
    for (const auto& event : Sink().events) {
      if (event->Name() == name) sent.push_back(event);
    }
    return sent;
  }
  static int IntOf(const orvix::tracking::TrackingEvent& event, const std::string& parameter) {
    const engine::Value* value = event.contents.Find(parameter);
    return value ? static_cast<int>(value->AsInt()) : -1;
  }
  static std::string TextOf(const orvix::tracking::TrackingEvent& event, const std::string& parameter) {
    const engine::Value* value = event.contents.Find(parameter);
    return value ? value->AsString() : "";
  }
  static orvix::tracking::RecordingVendor& Sink() {
    return dynamic_cast<orvix::tracking::RecordingVendor&>(*orvix::tracking::TrackingManager::Ins()->Vendors().at(0));
  }

  std::map<std::string, int> remoteInts_;

 private:
  void Prepare() {
    game::RegisterGameTypes();
    orvix::tracking::RegisterTestVendors();
    orvix::tracking::TrackingManager::Init();
    auto provider = std::make_unique<IntProvider>();
    provider->ints = &remoteInts_;
    orvix::RemoteConfig::SetProvider(std::move(provider));
  }
};

}  // namespace state_test
