/*
 * Registers the shared sink base with reflection for these do-nothing sinks; only the first has
 * start-up work, which it hands to an attribution hook.
 */
#include "framework/tracking/inert_tracking_vendors.h"

#include "framework/tracking/attribution_hooks.h"

namespace orvix::tracking {

void AdjustTrackingVendor::Reflect(engine::TypeInfo<AdjustTrackingVendor>& type) { type.Base<TrackingVendor>(); }

void AdjustTrackingVendor::Init() {
  // The hook may be unset; then starting this sink does nothing.
  if (const auto& start = GetAttributionHooks().adjustInit) start();
}

void AppFlyerTrackingVendor::Reflect(engine::TypeInfo<AppFlyerTrackingVendor>& type) { type.Base<TrackingVendor>(); }
void FBTrackingVendor::Reflect(engine::TypeInfo<FBTrackingVendor>& type) { type.Base<TrackingVendor>(); }
void GATrackingVendor::Reflect(engine::TypeInfo<GATrackingVendor>& type) { type.Base<TrackingVendor>(); }
void LionTrackingVendor::Reflect(engine::TypeInfo<LionTrackingVendor>& type) { type.Base<TrackingVendor>(); }

}  // namespace orvix::tracking
