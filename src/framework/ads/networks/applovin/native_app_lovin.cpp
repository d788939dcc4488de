/*
 * Receives the native-ad plug-in's text messages and passes them to the native hub. Each handler
 * reads its payload on the calling thread and queues the hub event for the main thread, so hub
 * listeners need no locking against the plug-in.
 */
#include "framework/ads/networks/applovin/native_app_lovin.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "framework/ads/networks/ads_event_hubs.h"
#include "framework/startup/dispatch/main_thread_dispatcher.h"
#include "framework/tracking/ads_value.h"

namespace orvix::ads {

void NativeAppLovin::Reflect(engine::TypeInfo<NativeAppLovin>& type) {
  // The plug-in calls these methods by their text names, so renaming one here breaks its messages.
  type.Method("OnNativeAdLoaded", &NativeAppLovin::OnNativeAdLoaded)
      .Method("OnNativeLoadedAdFailed", &NativeAppLovin::OnNativeLoadedAdFailed)
      .Method("OnNativeAdPaid", &NativeAppLovin::OnNativeAdPaid);
}

void NativeAppLovin::Start() {
  SingletonComponent<NativeAppLovin>::Start();
  // Messages are addressed to this object name, so they can reach the bridge only after Start has
  // run.
  Owner().SetName(kObjectName);
}

void NativeAppLovin::OnNativeAdLoaded(const std::string& payload) {
  engine::LogInfo("OnNativeAdLoaded");
  // The payload is captured by copy because the queued call runs after this method may have
  // returned.
  MainThreadDispatcher::Enqueue([payload] { NativeAdsEvent::OnAdLoaded()(payload); });
}

void NativeAppLovin::OnNativeLoadedAdFailed(const std::string& payload) {
  engine::LogInfo("OnNativeLoadedAdFailed {}", payload);
  // Splits at the first underscore only, so the ad unit may contain more: "1_top_menu" gives size
  // "1" and unit "top_menu". A payload without one throws before anything is queued.
  std::size_t split = payload.find('_');
  if (split == std::string::npos) {
    throw std::invalid_argument("The native load failure '" + payload + "' names no ad unit");
  }
  MainThreadDispatcher::Enqueue([size = payload.substr(0, split), unit = payload.substr(split + 1)] {
    NativeAdsEvent::OnAdLoadedFailed()(size, unit);
  });
}

void NativeAppLovin::OnNativeAdPaid(const std::string& payload) {
  engine::LogInfo("OnNativeAdPaid {}", payload);
  tracking::AdsValue value = tracking::ParseAdsValue(payload, "native");
  MainThreadDispatcher::Enqueue([value] { NativeAdsEvent::onAdsPaidEvent()(value); });
}

}  // namespace orvix::ads
