/*
 * Registers the settings tree of the outside services for reflection. ThirdPartyConfig is the root
 * asset, and its fields are nested records, each with a Reflect of its own. A new setting
 * therefore has to be added to the Reflect of the record that declares it, or reflection will not
 * see it.
 */
#include "framework/data/definitions/third_party_config.h"

namespace orvix {

// The same record type serves both mobileDefine and webGLDefine, so a flag added here appears
// under both, each with its own value.
void SymbolDefined::Reflect(engine::TypeInfo<SymbolDefined>& type) {
  type.Field("useGoogleMobileAds", &SymbolDefined::useGoogleMobileAds)
      .Field("useIronSrcAds", &SymbolDefined::useIronSrcAds)
      .Field("useStubAds", &SymbolDefined::useStubAds)
      .Field("useNativeAdmob", &SymbolDefined::useNativeAdmob)
      .Field("useAppFlyer", &SymbolDefined::useAppFlyer)
      .Field("useAdjust", &SymbolDefined::useAdjust)
      .Field("useMaxSDK", &SymbolDefined::useMaxSDK)
      .Field("useFacebookSDK", &SymbolDefined::useFacebookSDK)
      .Field("useFBInstant", &SymbolDefined::useFBInstant)
      .Field("useFBInstantAds", &SymbolDefined::useFBInstantAds)
      .Field("useLionSDK", &SymbolDefined::useLionSDK)
      .Field("useAmazonSDK", &SymbolDefined::useAmazonSDK)
      .Field("useGameAnalytic", &SymbolDefined::useGameAnalytic)
      .Field("isUseAmazonMediation", &SymbolDefined::isUseAmazonMediation)
      .Field("isUseGoogleMobileAdsMediation", &SymbolDefined::isUseGoogleMobileAdsMediation);
}

void PushNotificationConfig::Reflect(engine::TypeInfo<PushNotificationConfig>& type) {
  type.Field("hourToPush", &PushNotificationConfig::hourToPush)
      .Field("days", &PushNotificationConfig::days)
      .Field("contents", &PushNotificationConfig::contents);
}

// The registered names repeat the members' spelling, "firbaseConfig" in the root included. Data
// keyed by a field name stops matching if that string is changed.
void FirbaseConfig::Reflect(engine::TypeInfo<FirbaseConfig>& type) {
  type.Field("dynamicLinkDomain", &FirbaseConfig::dynamicLinkDomain)
      .Field("dynamicLinkPrefix", &FirbaseConfig::dynamicLinkPrefix);
}

void ThirdPartyConfig::Reflect(engine::TypeInfo<ThirdPartyConfig>& type) {
  type.Field("mobileDefine", &ThirdPartyConfig::mobileDefine)
      .Field("webGLDefine", &ThirdPartyConfig::webGLDefine)
      .Field("trackingConfig", &ThirdPartyConfig::trackingConfig)
      .Field("adsConfig", &ThirdPartyConfig::adsConfig)
      .Field("pushNotiConfig", &ThirdPartyConfig::pushNotiConfig)
      .Field("firbaseConfig", &ThirdPartyConfig::firbaseConfig);
}

}  // namespace orvix
