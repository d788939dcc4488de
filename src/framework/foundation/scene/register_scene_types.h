#pragma once

namespace orvix {

// The scene helpers' components: ticker, touch handler and plane, and the keep-across-loads marker.
void RegisterFoundationSceneTypes();

}  // namespace orvix
