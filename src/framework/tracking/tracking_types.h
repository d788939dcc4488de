#pragma once

namespace orvix::tracking {

// Registers the analytics hub and its sinks; the sinks under the full names the tracking settings are resolved by.
void RegisterTrackingTypes();

}  // namespace orvix::tracking
