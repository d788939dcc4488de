#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/base_data.h"

namespace orvix {

// The ad formats. The value name is also the observer scope of the format.
enum class AdsType : std::uint8_t {
  BANNER = 0,
  INTERSTITIAL = 1,
  REWARDED = 2,
  NATIVE = 3,
  RWD_INTER = 4,
  APP_OPEN = 5
};
// The ad networks; STUB is served by an adapter that does nothing, AMAZON by none.
enum class AdsNetworkID : std::uint8_t { APPLOVIN = 0, STUB = 1, IRONSRC = 2, ADMOB = 3, FB_INSTANT = 4, AMAZON = 5 };
enum class NativeAdsType : std::uint8_t { SMALL = 0, MEDIUM = 1 };

std::string ToString(AdsType type);
std::string ToString(AdsNetworkID network);
// The remote switch that keeps a format's controller from being made.
std::string_view DisableRemoteKey(AdsType type);
// The remote switches that pick the app-open and the native network when their settings ask for it: true takes the
// APPLOVIN unit, false the ADMOB one. Both are off unless the remote configuration sets them.
inline constexpr std::string_view kAppOpenNetworkRemoteKey = "applovin_app_open_ad";
inline constexpr std::string_view kNativeNetworkRemoteKey = "applovin_native_ad";

struct BannerConfig {
  static void Reflect(engine::TypeInfo<BannerConfig>& type);

  // Seconds before a failed banner load is tried again.
  float reloadInterval = 3;
  float refreshInterval = 30;
};

struct AppOpenAdsConfig {
  static void Reflect(engine::TypeInfo<AppOpenAdsConfig>& type);

  bool skipAds = false;
  std::int32_t skipAdsDuration = 90;
  bool showAtLaunch = false;
  // Game seconds after start past which a loaded ad is not shown at launch; 0 means no limit.
  float showAtLaunchTimeout = 5;
  bool skipAtFirstLaunch = true;
  // Pick the network by remote switch.
  bool useRUConfig = false;
};

struct NativeAdsConfig {
  static void Reflect(engine::TypeInfo<NativeAdsConfig>& type);

  bool noDelayRefresh = false;
  std::int32_t delayRefreshSeconds = 30;
  bool useRUConfig = false;
};

// A network's settings on one platform.
struct PlatformConfig {
  static void Reflect(engine::TypeInfo<PlatformConfig>& type);

  std::string sdkKey;
};

// A named placement that a network defines for a format.
class AdsPlacementNameDefine : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<AdsPlacementNameDefine>& type);

  AdsPlacementNameDefine() = default;
  explicit AdsPlacementNameDefine(std::string name) : BaseData(std::move(name)) {}
};

struct AdsPlacementNames {
  static void Reflect(engine::TypeInfo<AdsPlacementNames>& type);

  AdsType type = AdsType::BANNER;
  std::vector<std::shared_ptr<AdsPlacementNameDefine>> names;
};

struct AdsNetworkConfig {
  static void Reflect(engine::TypeInfo<AdsNetworkConfig>& type);

  // The build reads the Android entry.
  const PlatformConfig& GetPlatformConfig() const { return android; }

  AdsNetworkID id = AdsNetworkID::APPLOVIN;
  // Only enabled networks are started.
  bool enabled = false;
  PlatformConfig ios;
  PlatformConfig android;
  PlatformConfig web;
  std::vector<AdsPlacementNames> adsPlacementNames;
};

// Links a display entry to one named placement of its network (same id) and says which network placement serves
// a rewarded ad asked for under that name.
class AdsPlacementName : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<AdsPlacementName>& type);

  std::string placement;
};

// One ad unit of a format on one network.
struct DisplayConfig {
  static void Reflect(engine::TypeInfo<DisplayConfig>& type);

  // The unit ids offered to the adapter: the list when several are used, else the single id, or none when empty.
  std::vector<std::string> Placements() const;
  std::vector<std::string> Placement2nds() const;
  // "ADMOB|2"
  std::string ToString() const;

  AdsNetworkID networkId = AdsNetworkID::APPLOVIN;
  std::int32_t order = 1;
  std::string placement;
  std::string placement2nd;
  bool useMultiPlacements = false;
  std::vector<std::string> placements;
  std::vector<std::string> placement2nds;
  bool useAdsPlacementName = false;
  std::vector<std::shared_ptr<AdsPlacementName>> adsPlacements;
};

struct AdsFormatConfig {
  static void Reflect(engine::TypeInfo<AdsFormatConfig>& type);

  AdsType type = AdsType::BANNER;
  std::vector<DisplayConfig> displays;
};

// The formats a platform uses, in the order their controllers are made and started.
struct AdsPlatformConfig {
  static void Reflect(engine::TypeInfo<AdsPlatformConfig>& type);

  // The first entry of that format, or null.
  AdsFormatConfig* FindAdsFormat(AdsType type);
  const AdsFormatConfig* FindAdsFormat(AdsType type) const;

  std::vector<AdsFormatConfig> formats;
};

// The advertising settings: which networks exist, which formats the platform uses and which units serve them.
struct AdsConfig {
  static void Reflect(engine::TypeInfo<AdsConfig>& type);

  // The first network entry of that id, or null.
  const AdsNetworkConfig* FindAdsNetwork(AdsNetworkID id) const;
  // The build reads the Android entry.
  AdsPlatformConfig& AdsPlatform() { return android; }
  const AdsPlatformConfig& AdsPlatform() const { return android; }

  // Designer-tool upkeep of named placements, applied to every display entry of the format on the platform.
  void OnAdsPlacementNameAdded(AdsType type, const AdsPlacementNameDefine& define);
  void OnAdsPlacementNameRemoved(AdsType type, const AdsPlacementNameDefine& define);
  void OnAdsPlacementNameChanged(AdsType type, const AdsPlacementNameDefine& define);

  bool maxSDKDebug = false;
  // Interstitial cool-down.
  bool skipAds = true;
  float skipAdsDuration = 90;
  bool simulateAdsTest = false;
  bool showTestSuite = false;
  BannerConfig banner;
  AppOpenAdsConfig appOpenAds;
  NativeAdsConfig nativeAds;
  std::vector<AdsNetworkConfig> networks;
  AdsPlatformConfig ios;
  AdsPlatformConfig android;
  AdsPlatformConfig web;
  AdsPlatformConfig huawei;
};

}  // namespace orvix
