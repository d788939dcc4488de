#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/device/plugin_bridge.h"
#include "framework/data/definitions/ads_config.h"
#include "framework/data/definitions/ads_values.h"
#include "framework/data/singleton_component.h"
#include "framework/foundation/notify/observer.h"
#include "framework/foundation/notify/observer_handler.h"

namespace orvix::ads {

class AdsController;
class AdsNetwork;

// The one entry point of the advertising layer. Init builds, from the ads settings, an adapter per enabled network
// and a controller per configured format; afterwards the facade routes requests and queries to the controllers,
// keeps the displayable flags, tells observers by format scope when a format changes, holds one completion
// callback per format and stops the game around full-screen ads. Main thread only; adapters post what reaches
// them elsewhere.
class Ads : public SingletonComponent<Ads>, public IObservable {
 public:
  using Handler = ObserverHandler<Ads>;
  using Completion = std::function<void(bool)>;
  using AdEvent = engine::Event<std::string, std::string>;
  using AdFailedEvent = engine::Event<std::string, std::string, int, std::string>;

  static void Reflect(engine::TypeInfo<Ads>& type);

  // Builds the layer once per process; with ads off in the build it only clears the global displayable flag.
  static void Init();

  static void ShowBanner();
  static void HideBanner();
  // Answers false at once when the interstitial may not show or one is already on screen.
  static void ShowInterstitial(Completion onDone = {});
  static void ShowInterstitial(std::string action, Completion onDone);
  // A request the format refuses is never answered; one made while an ad of the format is on screen is answered
  // false and leaves the first request's callback in place.
  static void ShowRewardAds(Completion onCompleted, const RewardsAdsPlacementName& placementName = {});
  static void ShowRewardAds(std::string action, Completion onCompleted, const RewardsAdsPlacementName& placementName);
  static void ShowRewardInter(Completion onCompleted);
  static void ShowRewardInter(std::string action, Completion onCompleted);
  static void ShowNative(const NativeAdsData& request);
  static void HideNative(const NativeAdsData& request);

  static bool IsDisplayable();
  static bool IsDisplayable(AdsType type);
  static bool IsAvailable(AdsType type);
  static bool IsShowing(AdsType type);
  static bool IsNativeAdsReady(NativeAdsType size);
  // The height in pixels of the banner on screen; 0 without one.
  static float BannerSize();
  static const BannerConfig& GetBannerConfig();
  static const AppOpenAdsConfig& GetAppOpenAdsConfig();
  static const AdsConfig& GetAdsConfig();
  static constexpr float ReloadInterval = 3;

  static AdsController* GetAdsController(AdsType type);
  static AdsNetwork* GetAdsNetwork(AdsNetworkID id);
  static const AdsNetworkConfig* GetAdsNetworkConfig(AdsNetworkID id);

  static void SetDisplayable(bool displayable);
  static void SetDisplayable(AdsType type, bool displayable);

  static void Subscribe(Handler handler, bool notifyInstant);
  static void Subscribe(AdsType type, Handler handler, bool notifyInstant);
  static void Unsubscribe(const Handler& handler);
  static void Unsubscribe(AdsType type, const Handler& handler);
  static void Notify(AdsType type);

  // Answers the format's latest request; the callback stays until the next request replaces it.
  static void UpdateShowAdsComplete(AdsType type, bool completed);
  // Stop and restart the game's clock and sound, in the main thread's next frame. A second pause before the
  // resume keeps the time scale the first one saved.
  static void PauseGame();
  static void ResumeGame();
  // Runs the action after real seconds, on the facade's object.
  static engine::Routine CallDelay(float seconds, std::function<void()> action);
  // Asks the app's current activity to run one of its methods.
  static void CallJavaFunc(const std::string& func, const engine::NativeArguments& args);

  static const std::string& CustomAction();
  static void SetCustomAction(std::string action);
  static float InterAdSkipDuration();
  static void SetInterAdSkipDuration(float seconds);
  static bool InterAdSkipEnabled();
  static void SetInterAdSkipEnabled(bool enabled);
  static bool ForceShowInterstitial();
  static void SetForceShowInterstitial(bool force);
  static bool DebugMode();
  static void SetDebugMode(bool debug);
  // The game's time scale saved by the pause.
  static float CurrentTimeScale();

  static engine::Event<bool>& onBannerVisibilityChanged();
  // Adapters that must hear the app's pause and resume.
  static engine::Event<bool>& onApplicationPause();
  static AdEvent& OnRewardedAdLoaded();
  static AdEvent& OnRewardedAdShowed();
  static AdEvent& OnRewardedAdClicked();
  static AdEvent& OnRewardedAdCompleted();
  static AdEvent& OnRewardedAdCanceled();
  static AdFailedEvent& OnRewardedAdLoadFailed();
  static AdEvent& OnInterAdLoaded();
  static AdEvent& OnInterAdShowed();
  static AdEvent& OnInterAdClicked();
  static AdFailedEvent& OnInterAdLoadFailed();
  static engine::Event<>& OnAppOpenAdWillShow();
  static engine::Event<>& OnAppOpenAdHide();

  // Tells the pause handlers; a resume asks for an app-open ad.
  void OnAppPause(bool paused) override;

 private:
  static bool Enabled();
  // Ads on, the global flag set and the format's controller there with its flag set.
  static bool Displayable(AdsType type);
  // The format may take a request with a callback: it is displayable, and a request made while it is on screen
  // is answered false at once.
  static bool AcceptRequest(AdsType type, const Completion& callback);
  static void Request(AdsType type, Completion callback);
  static void Notify(const std::string& scope);

  void Build();
  void MakeNetworks();
  void MakeController(const AdsFormatConfig& format);
  engine::Routine RunDelayed(float seconds, std::function<void()> action);

  std::map<AdsNetworkID, std::shared_ptr<AdsNetwork>> adsNetworks_;
  std::map<AdsType, std::shared_ptr<AdsController>> adsControllers_;
  // The order the adapters were made in, which is the order they start in.
  std::vector<std::shared_ptr<AdsNetwork>> networkOrder_;
};

}  // namespace orvix::ads
