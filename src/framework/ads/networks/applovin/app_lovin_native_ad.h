#pragma once

#include <string>

#include "engine/core/color.h"
#include "framework/ads/networks/native_ads_displayer.h"

namespace orvix::ads {

// Native ads through the app's own plug-in, which draws them where the game's native frame asks.
class AppLovinNativeAd : public NativeAdsDisplayer {
 public:
  AppLovinNativeAd(AdsNetwork& network, DisplayConfig config) : NativeAdsDisplayer(AdsType::NATIVE, network, config) {}

  // Only the unit the native controller enabled starts the plug-in.
  void Init() override;
  void Load() override {}
  void Show() override;
  void Hide() override;
  void OnPaidEvent(const tracking::AdsValue& value) override;
  bool IsAdsReady(NativeAdsType size) const override;
  void Load(NativeAdsType) override {}

  // "#" and six upper-case hexadecimal digits, red, green, blue.
  static std::string ColorText(engine::Color color);
};

}  // namespace orvix::ads
