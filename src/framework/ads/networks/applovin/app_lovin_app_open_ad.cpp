/*
 * Runs the app-open ad of one unit through the mediation SDK's app-open callbacks. Init adds the
 * listeners and asks for the first ad; from then on the callbacks keep the ready flag, raise the
 * unit's events and ask for the next ad after a close or a failed load. Show goes by the SDK's own
 * readiness, not by the flag.
 */
#include "framework/ads/networks/applovin/app_lovin_app_open_ad.h"

#include "engine/core/log.h"
#include "framework/ads/facade/ads.h"
#include "framework/ads/networks/applovin/app_lovin_revenue.h"
#include "framework/ads/networks/applovin/full_screen_listeners.h"

namespace orvix::ads {
namespace {

constexpr auto kFormat = services::FullScreenFormat::AppOpen;
constexpr float kRetrySeconds = 2;

}  // namespace

// The listeners capture a bare this, so they must leave the SDK's callbacks before the unit is
// gone.
AppLovinAppOpenAd::~AppLovinAppOpenAd() { RemoveFullScreenListeners(kFormat, this); }

void AppLovinAppOpenAd::Init() {
  if (!Enabled()) return;
  services::FullScreenCallbacks& callbacks = services::Mediation().Callbacks(kFormat);
  engine::ListenerOwner owner = engine::ListenerOwner::Key(this);
  using Info = services::MediationAdInfo;
  callbacks.loaded.Add(
      [this](const std::string&) {
        engine::LogInfo("AppOpen_OnAdLoadedEvent");
        SetIsAdReady(true);
        onAdsLoaded();
      },
      owner);
  callbacks.loadFailed.Add(
      [this](const std::string&, const services::MediationError& error) {
        engine::LogInfo("AppOpen_OnAdLoadFailedEvent");
        onAdsLoadFailed(error.code, error.message);
        Ads::CallDelay(kRetrySeconds, [this] {
          // Readiness is checked when the delay ends, not when the load failed, because a load
          // begun meanwhile, by Show for instance, may have brought an ad.
          if (!IsAdReady()) services::Mediation().Load(kFormat, Placement());
        });
      },
      owner);
  callbacks.clicked.Add(
      [this](const std::string&, const Info&) {
        engine::LogInfo("AppOpen_OnAdClickedEvent");
        onAdsClicked();
      },
      owner);
  callbacks.displayed.Add(
      [this](const std::string&, const Info&) {
        engine::LogInfo("AppOpen_OnAdDisplayedEvent");
        onAdsShow();
      },
      owner);
  callbacks.displayFailed.Add(
      [this](const std::string&, const services::MediationError&, const Info&) {
        engine::LogInfo("AppOpen_OnAdDisplayFailedEvent");
        onAdsShowFailed();
      },
      owner);
  callbacks.hidden.Add(
      [this](const std::string&, const Info&) {
        engine::LogInfo("AppOpen_OnAdHiddenEvent");
        // The flag drops before the next load is asked for, so a load that answers at once is not
        // marked unready afterwards.
        SetIsAdReady(false);
        services::Mediation().Load(kFormat, Placement());
        onAdsHide();
      },
      owner);
  callbacks.revenuePaid.Add(
      [](const std::string&, const Info& info) {
        engine::LogInfo("AppOpen_OnAdRevenuePaidEvent");
        ReportAppLovinRevenue(info);
      },
      owner);
  // Comes last so that the listeners are in place for the result.
  Load();
}

void AppLovinAppOpenAd::Load() { services::Mediation().Load(kFormat, Placement()); }

void AppLovinAppOpenAd::Show() {
  services::MediationSdk& sdk = services::Mediation();
  if (sdk.IsReady(kFormat, Placement())) {
    sdk.Show(kFormat, Placement());
  } else {
    // With no ad ready this call shows nothing and only starts a load, so the caller has to call
    // Show again later.
    sdk.Load(kFormat, Placement());
  }
}

}  // namespace orvix::ads
