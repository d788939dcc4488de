/*
 * Starts the mediation SDK and initialises this network's units once it is up. The constructor
 * subscribes to the SDK's start event, Init marks the start as pending and requests it, and
 * OnSDKInitialized clears the mark and initialises the registered units. CreateAdsDisplayer reads
 * the same mark: a unit made while it is set waits for the event, any other is initialised at
 * once.
 */
#include "framework/ads/networks/applovin/app_lovin_ads.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "framework/ads/facade/ads.h"
#include "framework/ads/networks/applovin/app_lovin_app_open_ad.h"
#include "framework/ads/networks/applovin/app_lovin_banner.h"
#include "framework/ads/networks/applovin/app_lovin_interstitial.h"
#include "framework/ads/networks/applovin/app_lovin_native_ad.h"
#include "framework/ads/networks/applovin/app_lovin_reward_ads.h"
#include "framework/ads/networks/applovin/native_app_lovin.h"
#include "services/ads/mediation_sdk.h"

namespace orvix::ads {
namespace {

using Creator = std::function<std::shared_ptr<AdsDisplayer>(AdsNetwork&, const DisplayConfig&)>;

template <typename Displayer>
Creator Make() {
  return [](AdsNetwork& network, const DisplayConfig& config) { return std::make_shared<Displayer>(network, config); };
}

// RWD_INTER has no entry, so asking this adapter for that format throws in CreateAdsDisplayer.
const std::map<AdsType, Creator>& DisplayerClasses() {
  static const std::map<AdsType, Creator> classes{{AdsType::BANNER, Make<AppLovinBanner>()},
                                                  {AdsType::INTERSTITIAL, Make<AppLovinInterstitial>()},
                                                  {AdsType::REWARDED, Make<AppLovinRewardAds>()},
                                                  {AdsType::APP_OPEN, Make<AppLovinAppOpenAd>()},
                                                  {AdsType::NATIVE, Make<AppLovinNativeAd>()}};
  return classes;
}

}  // namespace

AppLovinAds::AppLovinAds() {
  // The handler holds a bare this, so the destructor has to remove it; the owner key is what
  // RemoveOwner finds it by.
  services::Mediation().onSdkInitialized.Add([this] { OnSDKInitialized(); }, engine::ListenerOwner::Key(this));
}

AppLovinAds::~AppLovinAds() { services::Mediation().onSdkInitialized.RemoveOwner(this); }

void AppLovinAds::Init() {
  // Set before the call, so that a start reported during Initialize still ends with the mark
  // cleared; set afterwards, it would stay true and later units would wait for good.
  pendingInit_ = true;
  services::Mediation().Initialize();
}

void AppLovinAds::OnSDKInitialized() {
  // Dropping the subscription first means a repeated start event does not initialise the units a
  // second time.
  services::Mediation().onSdkInitialized.RemoveOwner(this);
  // Settings that leave the native part out read as its defaults, a refresh every 30 seconds.
  if (NativeAppLovin* bridge = NativeAppLovin::Ins()) bridge->SetConfig(Ads::GetAdsConfig().nativeAds);
  pendingInit_ = false;
  for (const std::shared_ptr<AdsDisplayer>& displayer : DisplayersInOrder()) displayer->Init();
  if (Ads::DebugMode() && Ads::GetAdsConfig().maxSDKDebug) services::Mediation().ShowMediationDebugger();
}

std::shared_ptr<AdsDisplayer> AppLovinAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) {
  auto found = DisplayerClasses().find(type);
  if (found == DisplayerClasses().end()) {
    throw std::runtime_error("USE_MAX_SDK not defined. Can not find creators of " + orvix::ToString(type));
  }
  std::shared_ptr<AdsDisplayer> displayer = found->second(*this, displayConfig);
  // This runs before RegisterDisplayer files the unit, so a unit's Init cannot count on finding
  // itself among the network's displayers.
  if (!pendingInit_) displayer->Init();
  return displayer;
}

}  // namespace orvix::ads
