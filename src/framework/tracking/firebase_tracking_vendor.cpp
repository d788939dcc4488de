/*
 * Sends tracking events to the analytics backend and holds them back until that backend is ready.
 * Init either finds it ready or subscribes to the announcement; OnEvent queues events until
 * OnBackendReady sets the flag and replays the queue, and after that it logs them directly. Init
 * has to run for the queue to be emptied.
 */
#include "framework/tracking/firebase_tracking_vendor.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/tracking/tracking_helper.h"

namespace orvix::tracking {

void FirebaseTrackingVendor::Reflect(engine::TypeInfo<FirebaseTrackingVendor>& type) { type.Base<TrackingVendor>(); }

void FirebaseTrackingVendor::Init() {
  firebaseInitialized = false;
  // Readiness is announced once: a backend that is ready already is not announced again.
  if (FirebaseManager::Initialized()) {
    OnBackendReady();
    return;
  }
  // Owned by this sink, so the handler goes when the sink does.
  FirebaseManager::onInitialized().Add([this] { OnBackendReady(); }, shared_from_this());
}

void FirebaseTrackingVendor::OnBackendReady() {
  FirebaseManager::onInitialized().RemoveOwner(static_cast<TrackingVendor*>(this));
  // Set before the replay, since OnEvent would otherwise put each waiting event back in the queue.
  // The replay keeps the order in which the events came.
  firebaseInitialized = true;
  std::vector<std::shared_ptr<TrackingEvent>> waiting = std::move(pendingEvents);
  pendingEvents.clear();
  for (const std::shared_ptr<TrackingEvent>& trackingEvent : waiting) OnEvent(trackingEvent);
}

void FirebaseTrackingVendor::OnEvent(const std::shared_ptr<TrackingEvent>& trackingEvent) {
  if (!trackingEvent) return;
  if (!firebaseInitialized) {
    Queue(trackingEvent);
    return;
  }
  Log(*trackingEvent);
}

void FirebaseTrackingVendor::Queue(const std::shared_ptr<TrackingEvent>& trackingEvent) {
  // The queue never grows past the limit: when it is full, the oldest event leaves before the new
  // one is added. The warning is logged at the first drop only, not for each lost event.
  if (pendingEvents.size() >= kMaxPendingEvents) {
    if (!dropReported_) {
      dropReported_ = true;
      engine::LogWarning("The backend is not ready and {} analytics events wait: the oldest are dropped",
                         kMaxPendingEvents);
    }
    pendingEvents.erase(pendingEvents.begin());
  }
  pendingEvents.push_back(trackingEvent);
}

void FirebaseTrackingVendor::Log(const TrackingEvent& trackingEvent) {
  services::AnalyticsService& analytics = services::AnalyticsBackend();
  // An event is sent in one of three forms, and a single value goes first: when it is set, the
  // contents are not sent.
  if (trackingEvent.value) {
    analytics.LogEvent(trackingEvent.Name(), "value", *trackingEvent.value);
  } else if (trackingEvent.contents.Empty()) {
    analytics.LogEvent(trackingEvent.Name());
  } else {
    analytics.LogEvent(trackingEvent.Name(), ConvertToParams(trackingEvent.contents));
  }
}

std::vector<services::AnalyticsParameter> FirebaseTrackingVendor::ConvertToParams(const TrackingParameters& contents) {
  std::vector<services::AnalyticsParameter> parameters;
  for (const auto& [key, value] : contents) {
    // Null entries are left out, numbers keep their type and the rest goes as text: a level of 3,
    // a null reason and a mode "hard" give two parameters, an integer and a text.
    if (value.IsNull()) continue;
    if (value.IsInt()) {
      parameters.push_back({key, value.AsInt()});
    } else if (value.IsFloat()) {
      parameters.push_back({key, value.AsFloat()});
    } else {
      parameters.push_back({key, TrackingHelper::ParameterText(value)});
    }
  }
  return parameters;
}

}  // namespace orvix::tracking
