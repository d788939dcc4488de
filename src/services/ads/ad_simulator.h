#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/value.h"
#include "engine/device/plugin_bridge.h"
#include "engine/scene/scene_object.h"
#include "services/ads/ad_simulator_settings.h"
#include "services/ads/mediation_sdk.h"

namespace services {

// The desktop's stand-in for the mediation SDK and the native-ad plug-in. Full-screen ads are a card over
// everything that takes every tap, marked as a test ad, with a count-down, a close button that may end it early
// and the ad to click; a rewarded ad earns its reward once the count-down has run out. While the card is up the
// app is paused and real-time tweens stand still, as on a phone. A show answers displayed, revenue, the reward
// if earned, then hidden; showing a unit with no loaded ad answers "display failed". Banners are a strip along
// the bottom, native ads rectangles where the game asks. Every answer comes two or more frames later.
class AdSimulator : public MediationSdk, public std::enable_shared_from_this<AdSimulator> {
 public:
  explicit AdSimulator(AdSimulatorSettings settings = AdSimulatorSettings::Load());
  ~AdSimulator() override;

  void Initialize() override;
  void ShowMediationDebugger() override;
  void CreateBanner(const std::string& adUnit, BannerPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) override;
  void ShowBanner(const std::string& adUnit) override;
  void HideBanner(const std::string& adUnit) override;
  float AdaptiveBannerHeight() const override { return kBannerHeightDp; }
  void Load(FullScreenFormat format, const std::string& adUnit) override;
  bool IsReady(FullScreenFormat format, const std::string& adUnit) const override;
  void Show(FullScreenFormat format, const std::string& adUnit) override;

  // Registers the native-ad plug-in's class with the plug-in bridge.
  void RegisterNativePlugin();

  // Runs what is due; the simulator's clock object calls it once a frame.
  void Tick(float realDelta);

  // The full-screen card's buttons, also for tests and the driver.
  void CloseCard();
  void ClickCard();
  bool CardShown() const { return static_cast<bool>(card_); }
  float CountdownLeft() const { return countdown_; }
  bool BannerShown() const { return static_cast<bool>(bannerView_); }
  bool NativeShown(int size) const;

  const AdSimulatorSettings& Settings() const { return settings_; }
  void SetSettings(AdSimulatorSettings settings) { settings_ = settings; }

  static constexpr float kBannerHeightDp = 50;

 private:
  struct Pending {
    std::int64_t frame = 0;
    double realSeconds = 0;
    std::function<void()> action;
  };
  struct CardState {
    FullScreenFormat format = FullScreenFormat::Interstitial;
    std::string adUnit;
    bool earned = false;
  };

  // Runs the action at least two frames and `seconds` of real time from now.
  void Later(std::function<void()> action, float seconds = 0);
  void EnsureClock();
  MediationAdInfo InfoOf(const std::string& format, const std::string& adUnit) const;
  static std::string FormatName(FullScreenFormat format);

  void OpenCard(FullScreenFormat format, const std::string& adUnit);
  void SuspendApp(bool suspended);
  void LoadBanner(const std::string& adUnit);

  engine::Value InitNativeAds(const engine::NativeArguments& arguments);
  engine::Value IsNativeAdsReady(const engine::NativeArguments& arguments) const;
  engine::Value ShowNativeAds(const engine::NativeArguments& arguments);
  engine::Value HideNativeAds(const engine::NativeArguments& arguments);
  void LoadNative(int size);
  void Answer(std::string_view message, std::string text);

  AdSimulatorSettings settings_;
  std::vector<Pending> pending_;
  engine::Handle<engine::SceneObject> clock_;
  std::map<std::pair<FullScreenFormat, std::string>, bool> ready_;

  engine::Handle<engine::SceneObject> card_;
  CardState cardState_;
  float countdown_ = 0;
  bool appSuspended_ = false;

  std::map<std::string, bool> bannerLoaded_;
  std::string shownBanner_;
  engine::Handle<engine::SceneObject> bannerView_;

  std::vector<std::string> nativeUnits_;
  std::map<int, bool> nativeReady_;
  std::map<int, engine::Handle<engine::SceneObject>> nativeViews_;
};

// Registers the simulator's component types.
void RegisterAdSimulatorTypes();

}  // namespace services
