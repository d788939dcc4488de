#pragma once

#include <string_view>

namespace services::native_ads_plugin {

// The app's native-ad plug-in as the game reaches it: static calls on this class, answered by messages to the
// scene object named below. The sizes are 0 (small) and 1 (medium).
inline constexpr std::string_view kClassName = "com.rizeva.applovin.AppLovinAdsHelper";
inline constexpr std::string_view kAnswerObject = "Orvix_NativeAppLovin";

// Calls: (string list ad units, string list second ad units); (int size) giving a switch; (int size, int top,
// int left, int width, int height, string text colour, string action colour); (int size).
inline constexpr std::string_view kInitNativeAds = "InitNativeAds";
inline constexpr std::string_view kIsNativeAdsReady = "IsNativeAdsReady";
inline constexpr std::string_view kShowNativeAds = "ShowNativeAds";
inline constexpr std::string_view kHideNativeAds = "HideNativeAds";

// Messages: the size as decimal text; the size, "_" and the ad unit; the revenue payload (ad unit, source,
// value in micro units, currency, precision, joined by "_").
inline constexpr std::string_view kOnNativeAdLoaded = "OnNativeAdLoaded";
inline constexpr std::string_view kOnNativeLoadedAdFailed = "OnNativeLoadedAdFailed";
inline constexpr std::string_view kOnNativeAdPaid = "OnNativeAdPaid";

}  // namespace services::native_ads_plugin
