#pragma once

#include <string>

#include "engine/core/event.h"
#include "framework/tracking/ads_value.h"

namespace orvix::ads {

// Where the app's own ad plug-in reports its app-open ads; the plug-in bridge raises these on the main thread.
class AppOpenAdEvent {
 public:
  static engine::Event<std::string>& OnAdShowed();
  static engine::Event<std::string>& OnAdLoaded();
  static engine::Event<std::string>& OnAdLoadedFailed();
  static engine::Event<>& OnAdClosed();
  static engine::Event<const tracking::AdsValue&>& onAdsPaidEvent();
};

// Where the ad plug-ins report their native ads: the key is the size's number as text ("0" small, "1" medium).
class NativeAdsEvent {
 public:
  static engine::Event<std::string>& OnAdLoaded();
  static engine::Event<std::string, std::string>& OnAdLoadedFailed();
  static engine::Event<const tracking::AdsValue&>& onAdsPaidEvent();
};

}  // namespace orvix::ads
