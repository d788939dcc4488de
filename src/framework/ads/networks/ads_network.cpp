/*
 * Keeps at most one unit per format for a network, filed both by format and in order of
 * registration. The first request makes the unit through the adapter's own CreateAdsDisplayer; a
 * repeated one returns that unit and ignores its display entry.
 */
#include "framework/ads/networks/ads_network.h"

#include <stdexcept>

namespace orvix::ads {

void AdsNetwork::Setup(const AdsNetworkConfig& config) { config_ = config; }

std::shared_ptr<AdsDisplayer> AdsNetwork::RegisterDisplayer(AdsType type, const DisplayConfig& displayConfig) {
  auto found = displayers_.find(type);
  if (found != displayers_.end()) return found->second;
  // Made before either container is touched, so when the adapter throws for a format it cannot
  // serve, nothing is left registered.
  std::shared_ptr<AdsDisplayer> displayer = CreateAdsDisplayer(type, displayConfig);
  displayers_[type] = displayer;
  inOrder_.push_back(displayer);
  return displayer;
}

std::shared_ptr<AdsDisplayer> StubAds::CreateAdsDisplayer(AdsType type, const DisplayConfig&) {
  throw std::runtime_error("USE_STUB_ADS not defined. Can not find creators of " + orvix::ToString(type));
}

std::shared_ptr<AdsDisplayer> FBInstantAds::CreateAdsDisplayer(AdsType type, const DisplayConfig&) {
  throw std::runtime_error("USE_FB_INSTANT_ADS not defined. Can not find creators of " + orvix::ToString(type));
}

}  // namespace orvix::ads
