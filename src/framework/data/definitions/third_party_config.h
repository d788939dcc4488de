#pragma once

#include <string>
#include <vector>

#include "framework/data/definitions/ads_config.h"
#include "framework/data/definitions/tracking_config.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

// Which outside integrations a build uses. Nothing reads these while the game runs; they describe the build.
struct SymbolDefined {
  static void Reflect(engine::TypeInfo<SymbolDefined>& type);

  bool useGoogleMobileAds = false;
  bool useIronSrcAds = false;
  bool useStubAds = false;
  bool useNativeAdmob = false;
  bool useAppFlyer = false;
  bool useAdjust = false;
  bool useMaxSDK = false;
  bool useFacebookSDK = false;
  bool useFBInstant = false;
  bool useFBInstantAds = false;
  bool useLionSDK = false;
  bool useAmazonSDK = false;
  bool useGameAnalytic = false;
  bool isUseAmazonMediation = false;
  bool isUseGoogleMobileAdsMediation = false;
};

// Daily reminders: at `hourToPush` and twelve hours later, for `days` days ahead, each with a text picked at random.
struct PushNotificationConfig {
  static void Reflect(engine::TypeInfo<PushNotificationConfig>& type);

  int hourToPush = 8;
  int days = 7;
  std::vector<std::string> contents;
};

// Where invite links point: the long link is the domain, "/?inviteby=" and the inviter's user id.
struct FirbaseConfig {
  static void Reflect(engine::TypeInfo<FirbaseConfig>& type);

  std::string dynamicLinkDomain;
  std::string dynamicLinkPrefix;
};

// The settings of the outside services: analytics, advertising, local notifications and invite links.
class ThirdPartyConfig : public SingletonAsset<ThirdPartyConfig> {
 public:
  static void Reflect(engine::TypeInfo<ThirdPartyConfig>& type);

  SymbolDefined mobileDefine;
  SymbolDefined webGLDefine;
  TrackingConfig trackingConfig;
  AdsConfig adsConfig;
  PushNotificationConfig pushNotiConfig;
  FirbaseConfig firbaseConfig;
};

}  // namespace orvix
