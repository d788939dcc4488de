#pragma once

#include "framework/ads/networks/ads_displayer.h"
#include "services/ads/mediation_sdk.h"

namespace orvix::ads {

// Raises the unit's loaded and load-failed events from the format's load callbacks, and loads again three seconds
// after a failure.
void ListenToLoads(services::FullScreenFormat format, AdsDisplayer& unit);
// Raises the unit's clicked event and reports the revenue of its impressions.
void ListenToClicksAndRevenue(services::FullScreenFormat format, AdsDisplayer& unit);
// Drops every listener the owner added to a full-screen format's callbacks.
void RemoveFullScreenListeners(services::FullScreenFormat format, const void* owner);

}  // namespace orvix::ads
