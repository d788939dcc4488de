#pragma once

#include "framework/ads/controllers/ads_controller.h"

namespace orvix::ads {

// Keeps the best loaded banner on screen while one is wanted: a banner of better priority replaces a worse one
// as soon as it loads, and a banner wanted while none was loaded shows as soon as one loads.
class BannerController : public AdsController {
 public:
  static void Reflect(engine::TypeInfo<BannerController>& type) { type.Base<AdsController>(); }

  BannerController() : AdsController(AdsType::BANNER) {}

  AdsDisplayer* Current() const { return current_; }

  glm::vec2 DisplaySize() const override;
  void Init() override;
  void ShowAds() override;
  // Also drops a wanted banner that has not loaded yet, so none appears later.
  void HideAds() override;
  void OnAdsLoaded(AdsDisplayer& displayer) override;
  void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;

 private:
  void ShowCurrent();

  AdsDisplayer* current_ = nullptr;
  // The network whose banner must be asked to load before each show.
  AdsDisplayer* ironSourceBanner_ = nullptr;
};

}  // namespace orvix::ads
