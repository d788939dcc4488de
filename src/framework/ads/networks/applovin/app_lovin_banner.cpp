/*
 * Creates the adaptive banner at the bottom of the screen and turns the SDK's banner callbacks
 * into the unit's events and ready flag. Init adds its listeners before it creates the banner;
 * Show and Hide then only switch the visibility of the banner under the same placement.
 */
#include "framework/ads/networks/applovin/app_lovin_banner.h"

#include "framework/ads/facade/ads.h"
#include "framework/ads/networks/applovin/app_lovin_revenue.h"
#include "framework/foundation/platform/app_display.h"

namespace orvix::ads {
namespace {

constexpr float kBaseDpi = 160;
constexpr float kRetrySeconds = 3;

}  // namespace

AppLovinBanner::~AppLovinBanner() {
  services::BannerCallbacks& callbacks = services::Mediation().banner;
  // These four events share one listener type, so a list of pointers can hold them; the failure
  // and revenue events have other signatures and are cleared one by one below.
  for (auto* event : {&callbacks.clicked, &callbacks.collapsed, &callbacks.expanded, &callbacks.loaded}) {
    event->RemoveOwner(this);
  }
  callbacks.loadFailed.RemoveOwner(this);
  callbacks.revenuePaid.RemoveOwner(this);
}

glm::vec2 AppLovinBanner::Size() const {
  // The SDK's height is scaled from a base of 160 dots per inch to the screen's density: a height
  // of 50 on a 320 dpi screen gives 50 * 320 / 160 = 100 pixels.
  return {0, services::Mediation().AdaptiveBannerHeight() * app_display::ScreenDpi() / kBaseDpi};
}

void AppLovinBanner::Init() {
  services::MediationSdk& sdk = services::Mediation();
  engine::ListenerOwner owner = engine::ListenerOwner::Key(this);
  sdk.banner.clicked.Add([this](const std::string&) { onAdsClicked(); }, owner);
  sdk.banner.collapsed.Add([](const std::string&) {}, owner);
  sdk.banner.expanded.Add([](const std::string&) {}, owner);
  sdk.banner.loaded.Add(
      [this](const std::string&) {
        SetIsAdReady(true);
        onAdsLoaded();
      },
      owner);
  sdk.banner.loadFailed.Add(
      [this](const std::string&, const services::MediationError& error) {
        // A refresh can fail after an earlier ad has loaded, so a flag that was true has to go
        // back to false here.
        SetIsAdReady(false);
        onAdsLoadFailed(error.code, error.message);
        Ads::CallDelay(kRetrySeconds, [this] { Load(); });
      },
      owner);
  sdk.banner.revenuePaid.Add(
      [](const std::string&, const services::MediationAdInfo& info) { ReportAppLovinRevenue(info); }, owner);
  sdk.CreateBanner(Placement(), services::BannerPosition::BottomCenter);
  sdk.SetBannerExtraParameter(Placement(), "adaptive_banner", "true");
  sdk.SetBannerBackgroundColor(Placement(), engine::Color{0, 0, 0, 1});
}

void AppLovinBanner::Show() { services::Mediation().ShowBanner(Placement()); }

void AppLovinBanner::Hide() { services::Mediation().HideBanner(Placement()); }

}  // namespace orvix::ads
