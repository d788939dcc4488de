/*
 * Builds ad events in two steps: the constructor writes the network and placement into the
 * parameters, then the longer CreateAds lays the caller's pairs over them.
 */
#include "framework/tracking/tracking_ads_event.h"

#include <utility>

#include "framework/tracking/tracking_constants.h"
#include "framework/tracking/tracking_helper.h"

namespace orvix::tracking {

TrackingAdsEvent::TrackingAdsEvent(std::string name, AdsType adsType, AdsAction action,
                                   std::optional<std::string> adsNetwork, std::optional<std::string> placement)
    : TrackingEvent(std::move(name), EventType::Ads),
      adsType_(adsType),
      action_(action),
      adsNetwork_(std::move(adsNetwork)),
      placement_(std::move(placement)) {
  // Reads the members, as the constructor's arguments have been moved from. Setting the values
  // directly keeps a null, which a pair list would drop.
  contents.Set(TrackingConstants::kAdNetwork, TrackingHelper::Nullable(adsNetwork_));
  contents.Set(TrackingConstants::kPlacement, TrackingHelper::Nullable(placement_));
}

std::shared_ptr<TrackingAdsEvent> TrackingAdsEvent::CreateAds(std::string name, AdsType adsType, AdsAction action,
                                                              std::optional<std::string> adsNetwork,
                                                              std::optional<std::string> placement) {
  // std::make_shared cannot reach the private constructor.
  return std::shared_ptr<TrackingAdsEvent>(
      new TrackingAdsEvent(std::move(name), adsType, action, std::move(adsNetwork), std::move(placement)));
}

std::shared_ptr<TrackingAdsEvent> TrackingAdsEvent::CreateAds(std::string name, AdsType adsType, AdsAction action,
                                                              std::optional<std::string> adsNetwork,
                                                              std::optional<std::string> placement,
                                                              const PairList& contents) {
  std::shared_ptr<TrackingAdsEvent> made =
      CreateAds(std::move(name), adsType, action, std::move(adsNetwork), std::move(placement));
  // The parsed pairs are merged one by one, so the network and placement survive unless a pair
  // names them. A pair with a null value is dropped in parsing and so cannot blank them out.
  for (auto& [key, parameter] : TrackingHelper::ParseParameters(contents)) made->contents.Set(key, parameter);
  return made;
}

}  // namespace orvix::tracking
