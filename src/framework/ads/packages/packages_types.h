#pragma once

namespace orvix {

// The package widgets.
void RegisterAdsPackagesTypes();

}  // namespace orvix
