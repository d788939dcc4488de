/*
 * Registers the adapter base and two adapters by class name; the factory's Make refuses adapters
 * whose base is unregistered.
 */
#include "framework/ads/networks/ads_networks_types.h"

#include "framework/ads/networks/ads_network.h"

namespace orvix::ads {

void RegisterAdsNetworksTypes() {
  engine::types::Register<AdsNetwork>("AdsNetwork");
  engine::types::Register<StubAds>("StubAds");
  engine::types::Register<FBInstantAds>("FBInstantAds");
}

}  // namespace orvix::ads
