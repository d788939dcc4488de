#pragma once

namespace orvix::ads {

void RegisterAdsNetworksTypes();

}  // namespace orvix::ads
