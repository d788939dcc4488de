/*
 * Replaces the mediation SDK in tests: commands are appended to one shared journal as lines of
 * text in call order, while the queries answer from plain fields that a test sets. The two halves
 * are not connected, so recording a load never makes an ad ready; the test must write that state
 * itself.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/mediation_sdk.h"

namespace ads_test {

// A mediation SDK that records what it is asked and answers only when a test raises its callbacks.
class FakeMediation : public services::MediationSdk {
 public:
  void Initialize() override { calls.push_back("Initialize"); }
  void ShowMediationDebugger() override { calls.push_back("ShowMediationDebugger"); }
  // The position is left out of the recorded line, so the journal cannot tell two positions apart.
  void CreateBanner(const std::string& adUnit, services::BannerPosition) override {
    calls.push_back("CreateBanner " + adUnit);
  }
  void SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override {
    calls.push_back("SetBannerExtraParameter " + adUnit + " " + key + " " + value);
  }
  void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) override {
    calls.push_back("SetBannerBackgroundColor " + adUnit + " " + color.ToHex());
  }
  void ShowBanner(const std::string& adUnit) override { calls.push_back("ShowBanner " + adUnit); }
  void HideBanner(const std::string& adUnit) override { calls.push_back("HideBanner " + adUnit); }
  float AdaptiveBannerHeight() const override { return bannerHeightDp; }
  void Load(services::FullScreenFormat format, const std::string& adUnit) override {
    calls.push_back(Name(format) + "Load " + adUnit);
  }
  // A pair no test has set reads as not ready. Using find keeps this const query from adding
  // entries, and the query leaves no line in the journal.
  bool IsReady(services::FullScreenFormat format, const std::string& adUnit) const override {
    auto found = ready.find({format, adUnit});
    return found != ready.end() && found->second;
  }
  void Show(services::FullScreenFormat format, const std::string& adUnit) override {
    calls.push_back(Name(format) + "Show " + adUnit);
  }

  // Gives the prefix that Load and Show join to their verb: loading a rewarded unit "u1" is
  // recorded as "RewardedLoad u1".
  static std::string Name(services::FullScreenFormat format) {
    switch (format) {
      case services::FullScreenFormat::Interstitial: return "Inter";
      case services::FullScreenFormat::Rewarded: return "Rewarded";
      case services::FullScreenFormat::AppOpen: return "AppOpen";
    }
    // Reached by a value that no case names; the line then starts with the bare verb.
    return "";
  }

  std::vector<std::string> calls;
  std::map<std::pair<services::FullScreenFormat, std::string>, bool> ready;
  float bannerHeightDp = 50;
};

}  // namespace ads_test
