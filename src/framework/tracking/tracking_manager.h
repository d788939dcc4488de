#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"
#include "framework/data/definitions/tracking_config.h"
#include "framework/data/singleton_component.h"
#include "framework/tracking/ads_value.h"
#include "framework/tracking/tracking_event.h"
#include "framework/tracking/tracking_vendor.h"

namespace orvix::tracking {

// The analytics hub: every part of the game reports its events through the static entries below, and the hub adds
// the default parameters and hands each event to the sinks the tracking settings choose for its name (else to the
// default sinks). Until Init has run, events are dropped without a trace. Main thread only.
class TrackingManager : public SingletonComponent<TrackingManager> {
 public:
  using VendorList = std::vector<std::shared_ptr<TrackingVendor>>;

  static void Reflect(engine::TypeInfo<TrackingManager>& type);

  // Makes and starts the sinks of the tracking settings. Once per process, early at boot; a second call is ignored.
  static void Init();

  static void SendEvent(std::shared_ptr<TrackingEvent> trackingEvent);
  static void SendEvent(std::string eventName);
  static void SendEvent(std::string eventName, const PairList& contents);
  // Adds or replaces a parameter that every later event carries unless it has that key itself. A null value throws
  // NullReferenceError ("Value can not be null") and changes nothing.
  static void SetDefaultEventParameters(const std::string& key, engine::Value value);
  // Tells the default sinks who signed in.
  static void OnUserLogin(const std::string& authId);

  // The level context that the revenue events report; process state, not saved.
  static int Level();
  static void SetLevel(int level);
  static const std::string& LevelMode();
  static void SetLevelMode(std::string levelMode);
  static float LevelPlayTime();
  static void SetLevelPlayTime(float seconds);
  // Real seconds since the app started, at the last level start.
  static float LevelStartTime();
  static void SetLevelStartTime(float seconds);

  static void OnBootStep(int step);
  static void OnBootCompleted();
  static void OnAuthSuccess();
  static void OnAuthRequired();
  static void OnAuthFailed();
  // Once for each new login day: counts the days and reports the 2nd to the 30th.
  static void OnFirstLoginDay();
  static void OnTutorialBegin(const std::string& trackingId);
  static void OnTutorialSkipped(const std::string& trackingId);
  static void OnTutorialCompleted(const std::string& trackingId);
  static void OnTutorialStepCompleted(const std::string& trackingId, int step);
  static void OnLevelStart(int level, const std::string& levelMode, int attemptNum,
                           std::optional<int> score = std::nullopt);
  // Reports both the level end and the level completion, whatever `success` says.
  static void OnLevelEnd(int level, const std::string& levelMode, int attemptNum, int score, bool success);
  static void OnLevelFail(int level, const std::string& levelMode, int attemptNum,
                          std::optional<int> score = std::nullopt);
  static void OnLevelRestart(int level, const std::string& levelMode, int attemptNum,
                             std::optional<int> score = std::nullopt);
  static void OnEarnCurrency(std::int64_t value, const std::string& currency, const std::string& source);
  static void OnSpendCurrency(std::int64_t value, const std::string& currency, const std::string& itemName);
  // Counts finished matches and reports the first 70.
  static void OnMatchFinished();
  static void OnEnterView(const std::string& view);
  static void OnOpenPopup(const std::string& name);
  static void OnButtonClick(const std::string& category, const std::string& name);
  static void OnFirstIAPPurchased();
  // Nothing is reported for these.
  static void OnGameStart();
  static void OnGameEnded();

  // Ad events. Network, placement and action may be unknown; an ad event keeps an unknown network or placement as
  // a null parameter, the plain events leave it out.
  using Text = std::optional<std::string>;
  static void OnAppOpenAdShow();
  static void OnAppOpenAdNoFill(const Text& adNetwork, const Text& placement);
  static void OnInterstitialShow(const Text& adNetwork, const Text& placement, const Text& action);
  static void OnInterstitialLoad(const Text& adNetwork, const Text& placement);
  static void OnInterstitialClick(const Text& adNetwork, const Text& placement);
  static void OnInterstitialLoadFailed(const Text& adNetwork, const Text& placement);
  static void OnInterstitialNoFill();
  static void OnBannerShow(const Text& adNetwork, const Text& placement);
  static void OnBannerLoad(const Text& adNetwork, const Text& placement);
  static void OnBannerLoadFailed(const Text& adNetwork, const Text& placement);
  static void OnBannerNoFill();
  static void OnRewardAdsLoad(const Text& adNetwork, const Text& placement);
  static void OnRewardAdsLoadFailed(const Text& adNetwork, const Text& placement);
  static void OnRewardAdsClick(const Text& adNetwork, const Text& placement, const Text& action);
  static void OnRewardAdsShow(const Text& adNetwork, const Text& placement, const Text& action);
  static void OnRewardAdsComplete(const Text& adNetwork, const Text& placement, const Text& action);
  static void OnRewardAdsNoFill();
  static void OnRewardAdsCanceled(const Text& adNetwork, const Text& placement, const Text& action);
  static void OnRewardInterShow(const Text& adNetwork, const Text& placement, const Text& action);
  static void OnRewardInterShowComplete(const Text& adNetwork, const Text& placement);
  static void OnRewardInterNoFill();
  static void OnRewardInterCancel(const Text& adNetwork, const Text& placement, const Text& action);
  static void OnNativeShow();
  static void OnNativeLoadFailed(const Text& adNetwork, const Text& placement);
  static void OnNativeNoFill();

  // Ad revenue. An impression of the two mediations also reaches the attribution adapters.
  static void OnAdsImpress(const Text& adNetwork, const Text& medium, const Text& source, const Text& adUnitName,
                           const Text& adFormat, const Text& currency, double value);
  static void OnAdRevenueSdk(const Text& adFormat, const Text& currency, double value);
  static void OnAdmobAdRevenue(const AdsValue& adsValue);
  static void OnAdRevenueSdkError(const Text& adFormat, const Text& currency, double value);

  // What Init made, for those who look.
  const VendorList& Vendors() const { return vendors_; }
  const VendorList& Defaults() const { return defaults_; }
  // The sinks configured for an event name's code, or null when the name has no configuration of its own.
  const VendorList* CustomVendors(int nameCode) const;
  const TrackingParameters& DefaultEventParameters() const { return defaultEventParameters_; }
  // None before Init.
  const std::optional<TrackingConfig>& GetTrackingConfig() const { return trackingConfig_; }

  void OnAppQuit() override;

 private:
  void StartWith(const TrackingConfig& config);
  void CreateVendor(const VendorConfig& config);
  void MapCustomEvent(const EventConfig& config);
  void Send(const std::shared_ptr<TrackingEvent>& trackingEvent);
  const VendorList& RouteOf(const TrackingEvent& trackingEvent) const;

  VendorList vendors_;
  VendorList defaults_;
  std::unordered_map<int, VendorList> customVendors_;
  TrackingParameters defaultEventParameters_;
  std::optional<TrackingConfig> trackingConfig_;
};

}  // namespace orvix::tracking
