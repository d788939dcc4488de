#pragma once

#include <map>

#include "framework/ads/controllers/ads_controller.h"
#include "framework/ads/networks/native_ads_displayer.h"
#include "framework/data/definitions/ads_values.h"

namespace orvix::ads {

// Shows native ads of each size through the one unit chosen once all units are added; the others stay unused.
class NativeAdsController : public AdsController {
 public:
  static void Reflect(engine::TypeInfo<NativeAdsController>& type) { type.Base<AdsController>(); }

  NativeAdsController() : AdsController(AdsType::NATIVE) {}

  NativeAdsDisplayer* NativeAd() const { return nativeAd_; }
  bool Showing(NativeAdsType size) const;

  // Takes native units only.
  void AddDisplayer(std::shared_ptr<AdsDisplayer> displayer) override;
  void Init() override {}
  // Without a request there is nothing to show or hide.
  void ShowAds() override {}
  void HideAds() override {}
  void OnAllSet() override;

  void ShowAds(const NativeAdsData& request);
  void HideAds(const NativeAdsData& request);
  bool IsAdReady(NativeAdsType size) const;

 private:
  std::map<NativeAdsType, bool> showings_{{NativeAdsType::SMALL, false}, {NativeAdsType::MEDIUM, false}};
  NativeAdsDisplayer* nativeAd_ = nullptr;
};

}  // namespace orvix::ads
