/*
 * Describes the advertising settings to the engine's reflection and answers lookups on them. The
 * Reflect functions pair a name with each member they list. Lookups run from an AdsConfig to its
 * platform, then to the first format entry of a type, then to that entry's displays; the
 * OnAdsPlacementName handlers edit displays along the same path. A display's links are matched to
 * named placements by id alone, so an id has to stay the same for as long as links refer to it.
 */
#include "framework/data/definitions/ads_config.h"

#include <algorithm>

namespace orvix {
namespace {

// The flag alone decides, not what the list holds: with useList true and an empty list the result
// is empty even if single is "a". With useList false, "a" gives {"a"}, and an empty single gives
// no entry at all rather than one blank id.
std::vector<std::string> UnitIds(bool useList, const std::vector<std::string>& list, const std::string& single) {
  if (useList) return list;
  if (single.empty()) return {};
  return {single};
}

// Every display entry of the format on the platform; none when the platform lacks the format.
template <typename Edit>
void ForEachDisplay(AdsPlatformConfig& platform, AdsType type, Edit edit) {
  // FindAdsFormat stops at the first entry of the type, so a second entry of the same format on
  // the platform keeps its displays unedited.
  AdsFormatConfig* format = platform.FindAdsFormat(type);
  if (!format) return;
  for (DisplayConfig& display : format->displays) edit(display);
}

// Null links are passed over, so a hit can be dereferenced without a further check. No match gives
// end(), which callers must test for first.
std::vector<std::shared_ptr<AdsPlacementName>>::iterator FindLink(DisplayConfig& display, int id) {
  return std::ranges::find_if(display.adsPlacements, [id](const auto& link) { return link && link->id == id; });
}

}  // namespace

std::string ToString(AdsType type) {
  switch (type) {
    case AdsType::BANNER: return "BANNER";
    case AdsType::INTERSTITIAL: return "INTERSTITIAL";
    case AdsType::REWARDED: return "REWARDED";
    case AdsType::NATIVE: return "NATIVE";
    case AdsType::RWD_INTER: return "RWD_INTER";
    case AdsType::APP_OPEN: return "APP_OPEN";
  }
  // The enum can hold a number that has no case above; it is then written as digits, so 9 becomes
  // "9".
  return std::to_string(static_cast<int>(type));
}

std::string ToString(AdsNetworkID network) {
  switch (network) {
    case AdsNetworkID::APPLOVIN: return "APPLOVIN";
    case AdsNetworkID::STUB: return "STUB";
    case AdsNetworkID::IRONSRC: return "IRONSRC";
    case AdsNetworkID::ADMOB: return "ADMOB";
    case AdsNetworkID::FB_INSTANT: return "FB_INSTANT";
    case AdsNetworkID::AMAZON: return "AMAZON";
  }
  return std::to_string(static_cast<int>(network));
}

std::string_view DisableRemoteKey(AdsType type) {
  switch (type) {
    case AdsType::BANNER: return "disable_banner";
    case AdsType::INTERSTITIAL: return "disable_interstitial";
    case AdsType::REWARDED: return "disable_rewarded_ads";
    case AdsType::APP_OPEN: return "disable_app_open_ads";
    case AdsType::NATIVE: return "disable_native_ads";
    case AdsType::RWD_INTER: return "disable_rewarded_interstitial";
  }
  // A value without a case gets an empty key. The views returned here point at string literals and
  // stay valid for the whole run.
  return "";
}

void BannerConfig::Reflect(engine::TypeInfo<BannerConfig>& type) {
  type.Field("reloadInterval", &BannerConfig::reloadInterval).Field("refreshInterval", &BannerConfig::refreshInterval);
}

void AppOpenAdsConfig::Reflect(engine::TypeInfo<AppOpenAdsConfig>& type) {
  type.Field("skipAds", &AppOpenAdsConfig::skipAds)
      .Field("skipAdsDuration", &AppOpenAdsConfig::skipAdsDuration)
      .Field("showAtLaunch", &AppOpenAdsConfig::showAtLaunch)
      .Field("showAtLaunchTimeout", &AppOpenAdsConfig::showAtLaunchTimeout)
      .Field("skipAtFirstLaunch", &AppOpenAdsConfig::skipAtFirstLaunch)
      .Field("useRUConfig", &AppOpenAdsConfig::useRUConfig);
}

void NativeAdsConfig::Reflect(engine::TypeInfo<NativeAdsConfig>& type) {
  type.Field("noDelayRefresh", &NativeAdsConfig::noDelayRefresh)
      .Field("delayRefreshSeconds", &NativeAdsConfig::delayRefreshSeconds)
      .Field("useRUConfig", &NativeAdsConfig::useRUConfig);
}

void PlatformConfig::Reflect(engine::TypeInfo<PlatformConfig>& type) { type.Field("sdkKey", &PlatformConfig::sdkKey); }

// The class adds no members of its own; the id and name that the handlers below read are
// inherited.
void AdsPlacementNameDefine::Reflect(engine::TypeInfo<AdsPlacementNameDefine>& type) { type.Base<BaseData>(); }

void AdsPlacementNames::Reflect(engine::TypeInfo<AdsPlacementNames>& type) {
  type.Field("type", &AdsPlacementNames::type).Field("names", &AdsPlacementNames::names);
}

void AdsNetworkConfig::Reflect(engine::TypeInfo<AdsNetworkConfig>& type) {
  type.Field("id", &AdsNetworkConfig::id)
      .Field("enabled", &AdsNetworkConfig::enabled)
      .Field("ios", &AdsNetworkConfig::ios)
      .Field("android", &AdsNetworkConfig::android)
      .Field("web", &AdsNetworkConfig::web)
      .Field("adsPlacementNames", &AdsNetworkConfig::adsPlacementNames);
}

void AdsPlacementName::Reflect(engine::TypeInfo<AdsPlacementName>& type) {
  type.Base<BaseData>().Field("placement", &AdsPlacementName::placement);
}

void DisplayConfig::Reflect(engine::TypeInfo<DisplayConfig>& type) {
  type.Field("networkId", &DisplayConfig::networkId)
      .Field("order", &DisplayConfig::order)
      .Field("placement", &DisplayConfig::placement)
      .Field("placement2nd", &DisplayConfig::placement2nd)
      .Field("useMultiPlacements", &DisplayConfig::useMultiPlacements)
      .Field("placements", &DisplayConfig::placements)
      .Field("placement2nds", &DisplayConfig::placement2nds)
      .Field("useAdsPlacementName", &DisplayConfig::useAdsPlacementName)
      .Field("adsPlacements", &DisplayConfig::adsPlacements);
}

// One flag steers both this and Placement2nds, so the two switch between list and single id
// together.
std::vector<std::string> DisplayConfig::Placements() const {
  return UnitIds(useMultiPlacements, placements, placement);
}

std::vector<std::string> DisplayConfig::Placement2nds() const {
  return UnitIds(useMultiPlacements, placement2nds, placement2nd);
}

// Inside the class the member ToString hides the free overloads, so the namespace has to be
// spelled out to reach the one for networks.
std::string DisplayConfig::ToString() const { return orvix::ToString(networkId) + "|" + std::to_string(order); }

void AdsFormatConfig::Reflect(engine::TypeInfo<AdsFormatConfig>& type) {
  type.Field("type", &AdsFormatConfig::type).Field("displays", &AdsFormatConfig::displays);
}

void AdsPlatformConfig::Reflect(engine::TypeInfo<AdsPlatformConfig>& type) {
  type.Field("formats", &AdsPlatformConfig::formats);
}

// The result points into the formats vector, so it must not be kept across adding or removing
// entries.
AdsFormatConfig* AdsPlatformConfig::FindAdsFormat(AdsType type) {
  auto found = std::ranges::find(formats, type, &AdsFormatConfig::type);
  return found == formats.end() ? nullptr : &*found;
}

const AdsFormatConfig* AdsPlatformConfig::FindAdsFormat(AdsType type) const {
  // The cast lets both overloads share one search. The mutable overload must therefore change
  // nothing itself, since it also runs on const objects.
  return const_cast<AdsPlatformConfig*>(this)->FindAdsFormat(type);
}

void AdsConfig::Reflect(engine::TypeInfo<AdsConfig>& type) {
  type.Field("maxSDKDebug", &AdsConfig::maxSDKDebug)
      .Field("skipAds", &AdsConfig::skipAds)
      .Field("skipAdsDuration", &AdsConfig::skipAdsDuration)
      .Field("simulateAdsTest", &AdsConfig::simulateAdsTest)
      .Field("showTestSuite", &AdsConfig::showTestSuite)
      .Field("banner", &AdsConfig::banner)
      .Field("appOpenAds", &AdsConfig::appOpenAds)
      .Field("nativeAds", &AdsConfig::nativeAds)
      .Field("networks", &AdsConfig::networks)
      .Field("ios", &AdsConfig::ios)
      .Field("android", &AdsConfig::android)
      .Field("web", &AdsConfig::web)
      .Field("huawei", &AdsConfig::huawei);
}

// Compares the id only, so a disabled network is found as well; a caller that cares has to read
// enabled itself.
const AdsNetworkConfig* AdsConfig::FindAdsNetwork(AdsNetworkID id) const {
  auto found = std::ranges::find(networks, id, &AdsNetworkConfig::id);
  return found == networks.end() ? nullptr : &*found;
}

// Appends without looking for an existing link, so a define is to be announced once: a second call
// with id 7 leaves two links with id 7.
void AdsConfig::OnAdsPlacementNameAdded(AdsType type, const AdsPlacementNameDefine& define) {
  ForEachDisplay(AdsPlatform(), type, [&define](DisplayConfig& display) {
    // Each display gets its own link object, because the placement text differs per display and a
    // shared link would share it. Only the id is taken from the define here;
    // OnAdsPlacementNameChanged is what copies the name.
    auto link = std::make_shared<AdsPlacementName>();
    link->id = define.id;
    display.adsPlacements.push_back(std::move(link));
  });
}

void AdsConfig::OnAdsPlacementNameRemoved(AdsType type, const AdsPlacementNameDefine& define) {
  ForEachDisplay(AdsPlatform(), type, [&define](DisplayConfig& display) {
    auto link = FindLink(display, define.id);
    // A display without the link is left alone; erasing end() would be undefined behaviour. One
    // link is removed per call.
    if (link != display.adsPlacements.end()) display.adsPlacements.erase(link);
  });
}

// The link is found by id because the name is the part that has changed. Its placement text is
// kept.
void AdsConfig::OnAdsPlacementNameChanged(AdsType type, const AdsPlacementNameDefine& define) {
  ForEachDisplay(AdsPlatform(), type, [&define](DisplayConfig& display) {
    auto link = FindLink(display, define.id);
    if (link != display.adsPlacements.end()) (*link)->name = define.name;
  });
}

}  // namespace orvix
