/*
 * Shows interstitials and tells the ads facade how each showing ended. The load and click
 * listeners are shared helpers, while the display callbacks are handled here because they also
 * pause and resume the game. A showing ends in one of three ways, closed, failed to display or no
 * ad ready, and each raises the hide event and reports completion, true only after a close.
 */
#include "framework/ads/networks/applovin/app_lovin_interstitial.h"

#include "framework/ads/facade/ads.h"
#include "framework/ads/networks/applovin/full_screen_listeners.h"

namespace orvix::ads {
namespace {

constexpr auto kFormat = services::FullScreenFormat::Interstitial;

}  // namespace

AppLovinInterstitial::~AppLovinInterstitial() { RemoveFullScreenListeners(kFormat, this); }

bool AppLovinInterstitial::Available() const {
  const services::MediationSdk& sdk = services::Mediation();
  // An empty second placement means the unit has just one, and the SDK is not asked about it.
  return sdk.IsReady(kFormat, Placement()) || (!Placement2nd().empty() && sdk.IsReady(kFormat, Placement2nd()));
}

void AppLovinInterstitial::Init() {
  services::FullScreenCallbacks& callbacks = services::Mediation().Callbacks(kFormat);
  engine::ListenerOwner owner = engine::ListenerOwner::Key(this);
  using Info = services::MediationAdInfo;
  ListenToLoads(kFormat, *this);
  callbacks.displayed.Add(
      [this](const std::string&, const Info&) {
        onAdsShow();
        Ads::PauseGame();
      },
      owner);
  callbacks.displayFailed.Add(
      [this](const std::string&, const services::MediationError&, const Info&) { OnDisplayFailed(); }, owner);
  callbacks.hidden.Add([this](const std::string&, const Info&) { OnHidden(); }, owner);
  ListenToClicksAndRevenue(kFormat, *this);
  Load();
}

// Both placements are requested on every load, so the second may already be ready when the first
// has no ad. The retry after a failed load comes through here too and asks for both again,
// whichever one failed.
void AppLovinInterstitial::Load() {
  services::MediationSdk& sdk = services::Mediation();
  sdk.Load(kFormat, Placement());
  if (!Placement2nd().empty()) sdk.Load(kFormat, Placement2nd());
}

void AppLovinInterstitial::Show() {
  services::MediationSdk& sdk = services::Mediation();
  if (sdk.IsReady(kFormat, Placement())) {
    sdk.Show(kFormat, Placement());
  } else if (sdk.IsReady(kFormat, Placement2nd())) {
    sdk.Show(kFormat, Placement2nd());
  } else {
    // The hide event and the completion are raised here because no SDK callback will follow when
    // nothing is shown.
    onAdsHide();
    Ads::UpdateShowAdsComplete(AdsType::INTERSTITIAL, false);
  }
}

// The game is not resumed here, since it is paused only once the ad has been displayed.
void AppLovinInterstitial::OnDisplayFailed() {
  onAdsShowFailed();
  Load();
  onAdsHide();
  Ads::UpdateShowAdsComplete(AdsType::INTERSTITIAL, false);
}

void AppLovinInterstitial::OnHidden() {
  Load();
  onAdsHide();
  Ads::ResumeGame();
  Ads::UpdateShowAdsComplete(AdsType::INTERSTITIAL, true);
}

}  // namespace orvix::ads
