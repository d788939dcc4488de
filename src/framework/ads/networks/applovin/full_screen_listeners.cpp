/*
 * Holds the listeners that full-screen units have in common, so that each unit adds only its own
 * display handling. Listeners are added under the unit's address as owner, and the unit has to
 * remove them by that same address before it is destroyed.
 */
#include "framework/ads/networks/applovin/full_screen_listeners.h"

#include "framework/ads/facade/ads.h"
#include "framework/ads/networks/applovin/app_lovin_revenue.h"

namespace orvix::ads {
namespace {

constexpr float kRetrySeconds = 3;

}  // namespace

void ListenToLoads(services::FullScreenFormat format, AdsDisplayer& unit) {
  services::FullScreenCallbacks& callbacks = services::Mediation().Callbacks(format);
  // The key is the address of the AdsDisplayer part, while units remove by their own this; the two
  // must stay equal, so AdsDisplayer has to remain at the start of the object.
  engine::ListenerOwner owner = engine::ListenerOwner::Key(&unit);
  AdsDisplayer* self = &unit;
  callbacks.loaded.Add([self](const std::string&) { self->onAdsLoaded(); }, owner);
  callbacks.loadFailed.Add(
      [self](const std::string&, const services::MediationError& error) {
        self->onAdsLoadFailed(error.code, error.message);
        // Load is the unit's own override. If that load fails as well, this listener runs again,
        // so retries go on every three seconds without a limit.
        Ads::CallDelay(kRetrySeconds, [self] { self->Load(); });
      },
      owner);
}

void ListenToClicksAndRevenue(services::FullScreenFormat format, AdsDisplayer& unit) {
  services::FullScreenCallbacks& callbacks = services::Mediation().Callbacks(format);
  engine::ListenerOwner owner = engine::ListenerOwner::Key(&unit);
  AdsDisplayer* self = &unit;
  callbacks.clicked.Add([self](const std::string&, const services::MediationAdInfo&) { self->onAdsClicked(); }, owner);
  // The listener needs nothing from the unit but is still added under its key; left behind, it
  // would report each impression twice once another unit had joined.
  callbacks.revenuePaid.Add(
      [](const std::string&, const services::MediationAdInfo& info) { ReportAppLovinRevenue(info); }, owner);
}

// Covers the listeners the units add themselves as well as the shared ones. A unit that starts to
// use a further callback needs it cleared here too.
void RemoveFullScreenListeners(services::FullScreenFormat format, const void* owner) {
  services::FullScreenCallbacks& callbacks = services::Mediation().Callbacks(format);
  callbacks.loaded.RemoveOwner(owner);
  callbacks.loadFailed.RemoveOwner(owner);
  callbacks.displayed.RemoveOwner(owner);
  callbacks.displayFailed.RemoveOwner(owner);
  callbacks.clicked.RemoveOwner(owner);
  callbacks.hidden.RemoveOwner(owner);
  callbacks.rewardReceived.RemoveOwner(owner);
  callbacks.revenuePaid.RemoveOwner(owner);
}

}  // namespace orvix::ads
