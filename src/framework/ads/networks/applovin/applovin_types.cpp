/*
 * Registers the adapter and the bridge by name with the engine's type registry, then has the ad
 * simulator register its types.
 */
#include "framework/ads/networks/applovin/applovin_types.h"

#include "framework/ads/networks/applovin/app_lovin_ads.h"
#include "framework/ads/networks/applovin/native_app_lovin.h"
#include "services/ads/ad_simulator.h"

namespace orvix::ads {

void RegisterAppLovinTypes() {
  engine::types::Register<AppLovinAds>("AppLovinAds");
  engine::types::Register<NativeAppLovin>("NativeAppLovin");
  services::RegisterAdSimulatorTypes();
}

}  // namespace orvix::ads
