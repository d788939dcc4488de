/*
 * Drives the native-ad plug-in by static Java calls: Init hands over the placements, Show passes
 * the frame and colours of the current request, and Hide takes the ad down. Answers do not come
 * back through these calls, apart from the readiness query; they arrive on the native hub, to
 * which the base class listens.
 */
#include "framework/ads/networks/applovin/app_lovin_native_ad.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/ads/networks/applovin/native_app_lovin.h"
#include "framework/foundation/platform/android_util.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix::ads {
namespace {

int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f)); }

// Floors to an int, saturating.
int Floor(float value) {
  // Clamping would let a NaN through, and converting one to int is undefined.
  if (std::isnan(value)) return 0;
  // Works in double because a float cannot hold INT32_MAX exactly and would round the upper limit
  // out of range. Flooring differs from a plain cast below zero: -0.5 gives -1, not 0.
  const double floored = std::floor(static_cast<double>(value));
  return static_cast<int>(std::clamp(floored, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

}  // namespace

void AppLovinNativeAd::Init() {
  if (!Enabled()) return;
  // The base adds its hub listeners before the plug-in is started, so that early answers are
  // heard.
  NativeAdsDisplayer::Init();
  AndroidUtil::CallArguments args{Placements(), Placement2nds()};
  AndroidUtil::CallJavaStaticMethod(NativeAppLovin::applovinAdsHelperClassName, "InitNativeAds", args);
}

bool AppLovinNativeAd::IsAdsReady(NativeAdsType size) const {
  return AndroidUtil::CallJavaStaticMethod<bool>(NativeAppLovin::applovinAdsHelperClassName, "IsNativeAdsReady",
                                                 {static_cast<int>(size)});
}

void AppLovinNativeAd::Show() {
  tracking::TrackingManager::OnNativeShow();
  // The order is fixed by the Java method's parameters: top comes before left, then width and
  // height.
  AndroidUtil::CallArguments args{static_cast<int>(adsData.type), Floor(adsData.rect.top),
                                  Floor(adsData.rect.left),       Floor(adsData.rect.width),
                                  Floor(adsData.rect.height),     ColorText(adsData.textColor),
                                  ColorText(adsData.actionColor)};
  AndroidUtil::CallJavaStaticMethod(NativeAppLovin::applovinAdsHelperClassName, "ShowNativeAds", args);
}

void AppLovinNativeAd::Hide() {
  SetReady(adsData.type, false);
  AndroidUtil::CallArguments args{static_cast<int>(adsData.type)};
  AndroidUtil::CallJavaStaticMethod(NativeAppLovin::applovinAdsHelperClassName, "HideNativeAds", args);
}

void AppLovinNativeAd::OnPaidEvent(const tracking::AdsValue& value) {
  tracking::TrackingManager::OnAdsImpress("AppLovin", "applovin", value.AdsSourceName, value.AdUnit, value.AdsFormat,
                                          "USD", value.ValueMicros);
}

std::string AppLovinNativeAd::ColorText(engine::Color color) {
  // Alpha is dropped: red 1, green 0.5, blue 0 gives "#FF8000".
  return fmt::format("#{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

}  // namespace orvix::ads
