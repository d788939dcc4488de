#pragma once

#include "framework/ads/networks/ads_displayer.h"

namespace orvix::ads {

// The bottom banner; the SDK loads and refreshes it by itself.
class AppLovinBanner : public AutoHideDisplayer {
 public:
  AppLovinBanner(AdsNetwork& network, DisplayConfig config) : AutoHideDisplayer(AdsType::BANNER, network, config) {}
  ~AppLovinBanner() override;

  // No width; the adaptive height in pixels of the screen.
  glm::vec2 Size() const override;
  void Init() override;
  void Load() override {}
  void Show() override;
  void Hide() override;
};

}  // namespace orvix::ads
