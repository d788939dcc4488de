/*
 * Gives the hub classes it can create by the names in its settings, so that a configured sink
 * without a backend still loads and takes its events without effect.
 */
#pragma once

#include <memory>

#include "framework/tracking/tracking_vendor.h"

namespace orvix::tracking {

// Sinks that the tracking settings may name but that pass nothing on in this build.

// Starts the install-attribution adapter; events stay here.
class AdjustTrackingVendor : public TrackingVendor {
 public:
  static void Reflect(engine::TypeInfo<AdjustTrackingVendor>& type);
  void Init() override;
  // Ad revenue does not come this way: TrackingManager hands it straight to the adjustAdRevenue
  // hook.
  void OnEvent(const std::shared_ptr<TrackingEvent>&) override {}
};

// It still counts in routing: a custom event listed for this sink alone ends here and does not
// fall back to the default sinks.
class AppFlyerTrackingVendor : public TrackingVendor {
 public:
  static void Reflect(engine::TypeInfo<AppFlyerTrackingVendor>& type);
  void Init() override {}
  void OnEvent(const std::shared_ptr<TrackingEvent>&) override {}
};

class FBTrackingVendor : public TrackingVendor {
 public:
  static void Reflect(engine::TypeInfo<FBTrackingVendor>& type);
  void Init() override {}
  void OnEvent(const std::shared_ptr<TrackingEvent>&) override {}
};

class GATrackingVendor : public TrackingVendor {
 public:
  static void Reflect(engine::TypeInfo<GATrackingVendor>& type);
  void Init() override {}
  void OnEvent(const std::shared_ptr<TrackingEvent>&) override {}
};

class LionTrackingVendor : public TrackingVendor {
 public:
  static void Reflect(engine::TypeInfo<LionTrackingVendor>& type);
  void Init() override {}
  void OnEvent(const std::shared_ptr<TrackingEvent>&) override {}
};

}  // namespace orvix::tracking
