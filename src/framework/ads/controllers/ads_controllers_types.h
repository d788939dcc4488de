#pragma once

namespace orvix::ads {

void RegisterAdsControllersTypes();

}  // namespace orvix::ads
