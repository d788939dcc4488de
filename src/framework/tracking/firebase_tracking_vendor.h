#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/tracking/tracking_vendor.h"
#include "services/analytics/analytics_service.h"

namespace orvix::tracking {

// Passes events on to the backend's analytics. Until the backend is ready the events wait, in arrival order, and
// go out the moment it is; from then on each goes out at once.
class FirebaseTrackingVendor : public TrackingVendor {
 public:
  static void Reflect(engine::TypeInfo<FirebaseTrackingVendor>& type);

  // The most events that wait for the backend; beyond it the oldest are dropped, so a backend that never starts
  // does not hold the whole run's events.
  static constexpr std::size_t kMaxPendingEvents = 1000;

  void Init() override;
  void OnEvent(const std::shared_ptr<TrackingEvent>& trackingEvent) override;

  // The event's parameters as the backend takes them: whole numbers as 64-bit integers, doubles as doubles,
  // anything else as its text; nulls are left out.
  static std::vector<services::AnalyticsParameter> ConvertToParams(const TrackingParameters& contents);

  bool firebaseInitialized = false;
  std::vector<std::shared_ptr<TrackingEvent>> pendingEvents;

 private:
  void OnBackendReady();
  void Queue(const std::shared_ptr<TrackingEvent>& trackingEvent);
  static void Log(const TrackingEvent& trackingEvent);

  bool dropReported_ = false;
};

}  // namespace orvix::tracking
