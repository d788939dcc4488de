/*
 * Registers the definition enums and record types with the engine under fixed names.
 * RegisterDefinitionTypes is the single entry point and runs the four helpers in turn, enums ahead
 * of the records that have enum fields. The helpers keep no state here; what they register goes to
 * the engine. A new record or enum value has to be added to the matching helper by hand, as
 * nothing here finds it by itself.
 */
#include "framework/data/definitions/definition_types.h"

#include "framework/data/definitions/ads_config.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/shop_asset.h"
#include "framework/data/definitions/third_party_config.h"
#include "framework/data/definitions/user_property_asset.h"

namespace orvix {
namespace {

// Pairs each value with its text name. The names are spelled like the enumerators, and the pairs
// are written out by hand, so renaming an enumerator does not change its text.
void RegisterDefinitionEnums() {
  engine::RegisterEnum<CurrencyType>({{"Hard", CurrencyType::Hard}, {"Soft", CurrencyType::Soft}});
  engine::RegisterEnum<NumericType>({{"Number", NumericType::Number}, {"BigNumber", NumericType::BigNumber}});
  engine::RegisterEnum<ShopItemType>({{"All", ShopItemType::All},
                                      {"Currency", ShopItemType::Currency},
                                      {"Item", ShopItemType::Item},
                                      {"Chest", ShopItemType::Chest},
                                      {"Random", ShopItemType::Random}});
  engine::RegisterEnum<ShopType>({{"List", ShopType::List}, {"Slot", ShopType::Slot}});
  engine::RegisterEnum<ShopItemKind>({{"One", ShopItemKind::One}, {"Many", ShopItemKind::Many}});
  // The same names are returned by ToString(AdsType). A new format needs an entry here, a case
  // there and one in DisableRemoteKey, or it shows up as a number and has an empty remote key.
  engine::RegisterEnum<AdsType>({{"BANNER", AdsType::BANNER},
                                 {"INTERSTITIAL", AdsType::INTERSTITIAL},
                                 {"REWARDED", AdsType::REWARDED},
                                 {"NATIVE", AdsType::NATIVE},
                                 {"RWD_INTER", AdsType::RWD_INTER},
                                 {"APP_OPEN", AdsType::APP_OPEN}});
  // These match the names from ToString(AdsNetworkID), so a new network has to be added in both
  // places.
  engine::RegisterEnum<AdsNetworkID>({{"APPLOVIN", AdsNetworkID::APPLOVIN},
                                      {"STUB", AdsNetworkID::STUB},
                                      {"IRONSRC", AdsNetworkID::IRONSRC},
                                      {"ADMOB", AdsNetworkID::ADMOB},
                                      {"FB_INSTANT", AdsNetworkID::FB_INSTANT},
                                      {"AMAZON", AdsNetworkID::AMAZON}});
  engine::RegisterEnum<NativeAdsType>({{"SMALL", NativeAdsType::SMALL}, {"MEDIUM", NativeAdsType::MEDIUM}});
}

// Covers the settings of outside services. The ad records are listed from the small parts up to
// AdsConfig, which holds them directly or through its networks and platforms.
void RegisterServiceSettings() {
  engine::types::Register<AdjustConfig>("AdjustConfig");
  engine::types::Register<VendorConfig>("VendorConfig");
  engine::types::Register<EventConfig>("EventConfig");
  engine::types::Register<TrackingConfig>("TrackingConfig");
  engine::types::Register<BannerConfig>("BannerConfig");
  engine::types::Register<AppOpenAdsConfig>("AppOpenAdsConfig");
  engine::types::Register<NativeAdsConfig>("NativeAdsConfig");
  engine::types::Register<PlatformConfig>("PlatformConfig");
  engine::types::Register<AdsPlacementNameDefine>("AdsPlacementNameDefine");
  engine::types::Register<AdsPlacementNames>("AdsPlacementNames");
  engine::types::Register<AdsNetworkConfig>("AdsNetworkConfig");
  engine::types::Register<AdsPlacementName>("AdsPlacementName");
  engine::types::Register<DisplayConfig>("DisplayConfig");
  engine::types::Register<AdsFormatConfig>("AdsFormatConfig");
  engine::types::Register<AdsPlatformConfig>("AdsPlatformConfig");
  engine::types::Register<AdsConfig>("AdsConfig");
  engine::types::Register<SymbolDefined>("SymbolDefined");
  engine::types::Register<PushNotificationConfig>("PushNotificationConfig");
  engine::types::Register<FirbaseConfig>("FirbaseConfig");
  engine::types::Register<ThirdPartyConfig>("ThirdPartyConfig");
}

// Holds the game definition asset together with records it is built from, such as features,
// currencies and exchange rates, and then the user property records.
void RegisterVocabulary() {
  engine::types::Register<FeatureConfig>("FeatureConfig");
  engine::types::Register<CurrencyDefinition>("CurrencyDefinition");
  engine::types::Register<CurrencyDetail>("CurrencyDetail");
  engine::types::Register<CurrencyExchange>("CurrencyExchange");
  engine::types::Register<GameEvent>("GameEvent");
  engine::types::Register<LocationDefinition>("LocationDefinition");
  engine::types::Register<GameDefinitionAsset>("GameDefinitionAsset");
  engine::types::Register<UserPropertyDefinition>("UserPropertyDefinition");
  engine::types::Register<UserPropertyAsset>("UserPropertyAsset");
}

// The names given here are separate from the enum names ShopType, ShopItemType and ShopItemKind,
// which RegisterDefinitionEnums handles.
void RegisterShops() {
  engine::types::Register<PriceConfig>("PriceConfig");
  engine::types::Register<ShopDefinition>("ShopDefinition");
  engine::types::Register<ShopRotateConfig>("ShopRotateConfig");
  engine::types::Register<ShopDetail>("ShopDetail");
  engine::types::Register<ShopItemDetail>("ShopItemDetail");
  engine::types::Register<ShopLayer>("ShopLayer");
  engine::types::Register<ShopAsset>("ShopAsset");
}

}  // namespace

// The helpers above have internal linkage, so other code can reach them only through this call.
void RegisterDefinitionTypes() {
  RegisterDefinitionEnums();
  RegisterServiceSettings();
  RegisterVocabulary();
  RegisterShops();
}

}  // namespace orvix
