/*
 * Enters the analytics hub and its sinks in the engine's type registry, each under a fixed string.
 * The hub makes its sinks by these strings, so a sink class without an entry here can't be created
 * from the tracking settings.
 */
#include "framework/tracking/tracking_types.h"

#include "engine/core/reflection.h"
#include "framework/tracking/firebase_tracking_vendor.h"
#include "framework/tracking/inert_tracking_vendors.h"
#include "framework/tracking/orvix_vendor.h"
#include "framework/tracking/tracking_manager.h"
#include "framework/tracking/tracking_vendor.h"

namespace orvix::tracking {

void RegisterTrackingTypes() {
  engine::types::Register<TrackingManager>("TrackingManager");
  // The base is abstract, so no sink can be made under this name. For the concrete sinks below,
  // the string has to stay the prefix plus the short name.
  engine::types::Register<TrackingVendor>("orvix.tracking.TrackingVendor");
  engine::types::Register<FirebaseTrackingVendor>("orvix.tracking.FirebaseTrackingVendor");
  engine::types::Register<AdjustTrackingVendor>("orvix.tracking.AdjustTrackingVendor");
  engine::types::Register<AppFlyerTrackingVendor>("orvix.tracking.AppFlyerTrackingVendor");
  engine::types::Register<FBTrackingVendor>("orvix.tracking.FBTrackingVendor");
  engine::types::Register<GATrackingVendor>("orvix.tracking.GATrackingVendor");
  engine::types::Register<LionTrackingVendor>("orvix.tracking.LionTrackingVendor");
  engine::types::Register<OrvixVendor>("orvix.tracking.OrvixVendor");
  engine::types::Register<OpenAddReturn>("OpenAddReturn");
}

}  // namespace orvix::tracking
