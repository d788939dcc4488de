#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/definitions/ads_config.h"
#include "framework/tracking/tracking_event.h"

namespace orvix::tracking {

enum class AdsAction : std::uint8_t {
  None = 0,
  Loaded = 1,
  LoadFailed = 2,
  Show = 3,
  RewardReceived = 4,
  Click = 5,
  Canceled = 6,
  NoFill = 7
};

// An event about one ad: which format, what happened, from which network and placement. The network and the
// placement also travel as parameters, even when they are unknown.
class TrackingAdsEvent : public TrackingEvent {
 public:
  static std::shared_ptr<TrackingAdsEvent> CreateAds(std::string name, AdsType adsType, AdsAction action,
                                                     std::optional<std::string> adsNetwork,
                                                     std::optional<std::string> placement);
  // The pairs are written after the network and the placement, replacing a key already there.
  static std::shared_ptr<TrackingAdsEvent> CreateAds(std::string name, AdsType adsType, AdsAction action,
                                                     std::optional<std::string> adsNetwork,
                                                     std::optional<std::string> placement, const PairList& contents);

  AdsType GetAdsType() const { return adsType_; }
  AdsAction Action() const { return action_; }
  const std::optional<std::string>& AdsNetwork() const { return adsNetwork_; }
  const std::optional<std::string>& Placement() const { return placement_; }

 private:
  TrackingAdsEvent(std::string name, AdsType adsType, AdsAction action, std::optional<std::string> adsNetwork,
                   std::optional<std::string> placement);

  AdsType adsType_;
  AdsAction action_;
  std::optional<std::string> adsNetwork_;
  std::optional<std::string> placement_;
};

}  // namespace orvix::tracking
