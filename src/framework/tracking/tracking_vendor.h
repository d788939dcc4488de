#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "framework/tracking/tracking_event.h"

namespace orvix::tracking {

// A sink of analytics events that passes them on to one outside service. The hub makes sinks by their registered
// class name ("orvix.tracking." and the short name), so each has a public default constructor.
class TrackingVendor : public std::enable_shared_from_this<TrackingVendor> {
 public:
  virtual ~TrackingVendor() = default;

  // Once, when the hub starts.
  virtual void Init() = 0;
  // Each event routed here; the same object goes to every sink of the event.
  virtual void OnEvent(const std::shared_ptr<TrackingEvent>& trackingEvent) = 0;
  // Default sinks only.
  virtual void OnApplicationQuit() {}
  // Default sinks only, after sign-in.
  virtual void OnUserLogin(const std::string& /*authId*/) {}

  // The id of the sink's settings entry.
  int id = 0;
};

}  // namespace orvix::tracking
