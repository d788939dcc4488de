/*
 * Holds the events through which ad plug-in reports reach their listeners, one hub for app-open
 * ads and one for native ads. The accessors go through HubOf, which makes a hub on first use, so
 * the reporting side and the listeners may come in either order and still meet on the same event.
 */
#include "framework/ads/networks/ads_event_hubs.h"

#include <memory>

#include "engine/core/process_reset.h"

namespace orvix::ads {
namespace {

struct AppOpenHub {
  engine::Event<std::string> onAdShowed;
  engine::Event<std::string> onAdLoaded;
  engine::Event<std::string> onAdLoadedFailed;
  engine::Event<> onAdClosed;
  engine::Event<const tracking::AdsValue&> onAdsPaidEvent;
};

struct NativeHub {
  engine::Event<std::string> onAdLoaded;
  engine::Event<std::string, std::string> onAdLoadedFailed;
  engine::Event<const tracking::AdsValue&> onAdsPaidEvent;
};

// Events cannot be reassigned, so a reset makes a new hub.
template <typename Hub>
Hub& HubOf() {
  // Each hub type has its own static here, so the two hubs share nothing.
  static engine::ProcessState<std::unique_ptr<Hub>> hub;
  // A new hub starts without listeners, so whoever subscribed before a reset must subscribe again,
  // and an event reference taken earlier must not be kept across it.
  if (!hub.Get()) hub.Get() = std::make_unique<Hub>();
  return *hub.Get();
}

AppOpenHub& AppOpen() { return HubOf<AppOpenHub>(); }
NativeHub& Native() { return HubOf<NativeHub>(); }

}  // namespace

engine::Event<std::string>& AppOpenAdEvent::OnAdShowed() { return AppOpen().onAdShowed; }
engine::Event<std::string>& AppOpenAdEvent::OnAdLoaded() { return AppOpen().onAdLoaded; }
engine::Event<std::string>& AppOpenAdEvent::OnAdLoadedFailed() { return AppOpen().onAdLoadedFailed; }
engine::Event<>& AppOpenAdEvent::OnAdClosed() { return AppOpen().onAdClosed; }
engine::Event<const tracking::AdsValue&>& AppOpenAdEvent::onAdsPaidEvent() { return AppOpen().onAdsPaidEvent; }

engine::Event<std::string>& NativeAdsEvent::OnAdLoaded() { return Native().onAdLoaded; }
engine::Event<std::string, std::string>& NativeAdsEvent::OnAdLoadedFailed() { return Native().onAdLoadedFailed; }
engine::Event<const tracking::AdsValue&>& NativeAdsEvent::onAdsPaidEvent() { return Native().onAdsPaidEvent; }

}  // namespace orvix::ads
