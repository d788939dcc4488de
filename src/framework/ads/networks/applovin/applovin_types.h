#pragma once

namespace orvix::ads {

// Registers the mediation network's adapter and its plug-in bridge.
void RegisterAppLovinTypes();

}  // namespace orvix::ads
