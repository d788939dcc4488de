#pragma once

namespace orvix::ads {

void RegisterAdsWidgetsTypes();

}  // namespace orvix::ads
