/*
 * Shows rewarded ads and decides whether the player earned the reward. The SDK reports the reward
 * and the close separately, so videoCompleted carries the answer from one callback to the other:
 * cleared on display, set on reward, read on close. Each close or failed display reports
 * completion to the ads facade and then loads the next ad.
 */
#include "framework/ads/networks/applovin/app_lovin_reward_ads.h"

#include "framework/ads/facade/ads.h"
#include "framework/ads/networks/applovin/full_screen_listeners.h"
#include "framework/foundation/platform/app_display.h"

namespace orvix::ads {
namespace {

constexpr auto kFormat = services::FullScreenFormat::Rewarded;

}  // namespace

AppLovinRewardAds::~AppLovinRewardAds() { RemoveFullScreenListeners(kFormat, this); }

bool AppLovinRewardAds::Available() const {
  // The build check comes first, so a development build does not ask the SDK at all.
  return app_display::DevelopmentBuild() || services::Mediation().IsReady(kFormat, Placement());
}

void AppLovinRewardAds::Init() {
  services::FullScreenCallbacks& callbacks = services::Mediation().Callbacks(kFormat);
  engine::ListenerOwner owner = engine::ListenerOwner::Key(this);
  using Info = services::MediationAdInfo;
  ListenToLoads(kFormat, *this);
  callbacks.displayFailed.Add(
      [this](const std::string&, const services::MediationError&, const Info&) { OnDisplayFailed(); }, owner);
  callbacks.displayed.Add([this](const std::string&, const Info&) { OnDisplayed(); }, owner);
  callbacks.hidden.Add([this](const std::string&, const Info&) { OnHidden(); }, owner);
  callbacks.rewardReceived.Add([this](const std::string&, const std::string&, int) { videoCompleted = true; }, owner);
  ListenToClicksAndRevenue(kFormat, *this);
  Load();
}

void AppLovinRewardAds::Load() { services::Mediation().Load(kFormat, Placement()); }

void AppLovinRewardAds::Show() { services::Mediation().Show(kFormat, Placement()); }

void AppLovinRewardAds::OnDisplayed() {
  // Cleared at the start of a showing so that a reward from the previous ad cannot count for this
  // one.
  videoCompleted = false;
  onAdsShow();
  Ads::PauseGame();
}

// No resume is needed, as only OnDisplayed pauses the game.
void AppLovinRewardAds::OnDisplayFailed() {
  onAdsShowFailed();
  onAdsHide();
  Ads::UpdateShowAdsComplete(AdsType::REWARDED, false);
  Load();
}

void AppLovinRewardAds::OnHidden() {
  // With the reward granted, the completed event is raised and true is reported; closed early, the
  // cancel event and false. Both raise the hide event afterwards.
  if (videoCompleted) {
    onAdsShowCompleted();
  } else {
    onAdsCancel();
  }
  onAdsHide();
  Ads::ResumeGame();
  Ads::UpdateShowAdsComplete(AdsType::REWARDED, videoCompleted);
  Load();
}

}  // namespace orvix::ads
