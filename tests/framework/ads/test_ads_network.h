/*
 * Provides an ad network whose units show nothing and act only when a test tells them to. The
 * network creates and initialises a unit per requested format; the unit records what the ads code
 * asks of it in `calls`. The test plays the ad provider's side through TestUnit, raising the
 * displayer callbacks and the Ads notifications. A full run is LoadAd, Open, optionally Reward,
 * then Close.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/ads/facade/ads.h"
#include "framework/ads/networks/ads_network.h"
#include "framework/ads/networks/app_open_ads_displayer.h"
#include "framework/ads/networks/native_ads_displayer.h"

namespace ads_test {

using orvix::AdsType;
using orvix::DisplayConfig;
using orvix::ads::Ads;
using orvix::ads::AdsDisplayer;
using orvix::ads::AdsNetwork;

// What a test tells a unit of the test network to do, and what the unit was asked.
class TestUnit {
 public:
  // The virtual destructor makes the class polymorphic, which the dynamic_cast in Self needs.
  virtual ~TestUnit() = default;
  // Casts sideways from this base to the displayer base of the same object. It works because the
  // concrete units inherit from both; a class without AdsDisplayer would make it throw
  // std::bad_cast.
  AdsDisplayer& Self() { return dynamic_cast<AdsDisplayer&>(*this); }

  // An ad arrives.
  void LoadAd() {
    // The ready flag is set before the callback, so a listener that asks for availability already
    // sees the new state.
    Self().SetIsAdReady(true);
    Self().onAdsLoaded();
  }
  void FailLoad(int code, std::string message) {
    Self().SetIsAdReady(false);
    Self().onAdsLoadFailed(code, std::move(message));
  }
  // The asked-for ad is on screen.
  void Open() {
    // Drops a reward left from an earlier showing; without this, a cancelled second ad would close
    // as watched.
    watched = false;
    Self().SetIsAdReady(false);
    Self().onAdsShow();
    Ads::PauseGame();
  }
  void Reward() { watched = true; }
  void Click() { Self().onAdsClicked(); }
  // The ad closes: rewarded formats tell whether it was watched, an interstitial that it ran.
  void Close() {
    // The result goes out in a fixed order: completed or cancelled, then hidden, then the game
    // resumes, and last the overall result. A REWARDED unit closed without Reward reports false;
    // an INTERSTITIAL reports true whatever `watched` holds.
    AdsType type = Self().Type();
    bool rewarded = type == AdsType::REWARDED || type == AdsType::RWD_INTER;
    if (rewarded) {
      if (watched) {
        Self().onAdsShowCompleted();
      } else {
        Self().onAdsCancel();
      }
    }
    Self().onAdsHide();
    Ads::ResumeGame();
    Ads::UpdateShowAdsComplete(type, rewarded ? watched : true);
  }
  // Does not resume the game, since the pause happens in Open and a failed show never gets there.
  void FailShow() {
    Self().onAdsShowFailed();
    Self().onAdsHide();
    Ads::UpdateShowAdsComplete(Self().Type(), false);
  }

  // "Init", "Load", "Show", "Hide" in the order asked.
  std::vector<std::string> calls;
  bool watched = false;
};

// Hide is not overridden, so these units record no "Hide".
class TestFullScreenUnit : public orvix::ads::AutoHideDisplayer, public TestUnit {
 public:
  using AutoHideDisplayer::AutoHideDisplayer;
  void Init() override { calls.push_back("Init"); }
  void Load() override { calls.push_back("Load"); }
  void Show() override { calls.push_back("Show"); }
};

class TestBannerUnit : public AdsDisplayer, public TestUnit {
 public:
  using AdsDisplayer::AdsDisplayer;
  // The height of 150 is what the banner backdrop tests convert to canvas units.
  glm::vec2 Size() const override { return {0, 150}; }
  void Init() override { calls.push_back("Init"); }
  void Load() override { calls.push_back("Load"); }
  void Show() override { calls.push_back("Show"); }
  void Hide() override { calls.push_back("Hide"); }
};

class TestAppOpenUnit : public orvix::ads::AppOpenAdsDisplayer, public TestUnit {
 public:
  using AppOpenAdsDisplayer::AppOpenAdsDisplayer;
  void Init() override { calls.push_back("Init"); }
  void Load() override { calls.push_back("Load"); }
  void Show() override { calls.push_back("Show"); }
  void Hide() override { calls.push_back("Hide"); }
};

// Records the request and then runs the real native behaviour. Init and Load are left to the base
// and are not recorded, so `calls` starts with "Show" here.
class TestNativeUnit : public orvix::ads::NativeAdsDisplayer, public TestUnit {
 public:
  using NativeAdsDisplayer::NativeAdsDisplayer;
  void Show() override {
    calls.push_back("Show");
    NativeAdsDisplayer::Show();
  }
  void Hide() override {
    calls.push_back("Hide");
    NativeAdsDisplayer::Hide();
  }
};

// A network that serves every format with units a test drives by hand; it initialises each unit at once.
class TestAdsNetwork : public AdsNetwork {
 public:
  static void Reflect(engine::TypeInfo<TestAdsNetwork>& type) { type.Base<AdsNetwork>(); }

  std::string ToString() const override { return "testnet"; }
  void Init() override { ++inits; }
  std::shared_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& config) override {
    std::shared_ptr<AdsDisplayer> unit;
    switch (type) {
      case AdsType::BANNER: unit = std::make_shared<TestBannerUnit>(type, *this, config); break;
      case AdsType::APP_OPEN: unit = std::make_shared<TestAppOpenUnit>(type, *this, config); break;
      case AdsType::NATIVE: unit = std::make_shared<TestNativeUnit>(type, *this, config); break;
      // Takes the remaining formats, such as interstitial, rewarded and rewarded interstitial.
      default: unit = std::make_shared<TestFullScreenUnit>(type, *this, config);
    }
    unit->Init();
    return unit;
  }

  template <typename Unit = TestUnit>
  Unit& UnitOf(AdsType type) const {
    // The format must already have a displayer, and asking for the wrong unit class throws instead
    // of returning a bad reference.
    return dynamic_cast<Unit&>(*Displayers().at(type));
  }

  int inits = 0;
};

// A record that is no network adapter.
struct NotANetwork {
  // An empty Reflect is enough to register the type by name, so a test can name a type that exists
  // but is not an AdsNetwork.
  static void Reflect(engine::TypeInfo<NotANetwork>&) {}
};

inline void RegisterTestAdsTypes() {
  engine::types::Register<TestAdsNetwork>("TestAdsNetwork");
  engine::types::Register<NotANetwork>("NotANetwork");
}

}  // namespace ads_test
