/*
 * Registers the Ads facade in the engine's type table as "Ads".
 */
#include "framework/ads/facade/ads_facade_types.h"

#include "framework/ads/facade/ads.h"

namespace orvix::ads {

void RegisterAdsFacadeTypes() { engine::types::Register<Ads>("Ads"); }

}  // namespace orvix::ads
