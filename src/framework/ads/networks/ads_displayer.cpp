/*
 * Answers a unit's id and names; the first two are read from its network on each call through a
 * plain pointer, so the network must outlive the unit.
 */
#include "framework/ads/networks/ads_displayer.h"

#include "framework/ads/networks/ads_network.h"
#include "framework/data/singleton_component.h"

namespace orvix::ads {

AdsDisplayer::AdsDisplayer(AdsType type, AdsNetwork& network, DisplayConfig config)
    : type_(type), network_(&network), config_(std::move(config)) {}

AdsNetworkID AdsDisplayer::NetworkID() const { return network_->Id(); }

std::string AdsDisplayer::NetworkName() const { return network_->ToString(); }

std::string AdsDisplayer::ToString() const {
  // A name such as orvix::ads::AppLovinBanner is cut to AppLovinBanner; one without "::" is kept
  // whole.
  std::string name = FullClassName(typeid(*this));
  std::size_t separator = name.rfind("::");
  return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace orvix::ads
