/*
 * Reports what happens in the game to the configured analytics sinks. Init builds the sinks from
 * the settings once; until then Send drops events silently. The reporting methods turn an
 * occurrence into an event, which SendEvent passes to Send: it adds the default parameters, picks
 * the route by the name's hash and hands the same event object to the sinks in turn. Level, mode
 * and times live in one shared context, which the level reports update and the ad revenue reports
 * read. Ad revenue also goes to the attribution hooks, past the sinks.
 */
#include "framework/tracking/tracking_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "framework/data/definitions/third_party_config.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/foundation/platform/class_factory.h"
#include "framework/tracking/attribution_hooks.h"
#include "framework/tracking/tracking_ads_event.h"
#include "framework/tracking/tracking_constants.h"
#include "framework/tracking/tracking_helper.h"

namespace orvix::tracking {
namespace {

using C = TrackingConstants;
using TrackingHelper::Nullable;

// Put before the class name from the settings: "GATrackingVendor" is looked up as
// "orvix.tracking.GATrackingVendor".
constexpr const char* kVendorNamespace = "orvix.tracking.";
// Stored keys: under another text the counts of existing players would start again from 0.
constexpr const char* kPlayedDayKey = "rizevacore_played_day";
constexpr const char* kMatchCountKey = "rizevacore_match_count";
constexpr int kLastReportedDay = 30;
constexpr int kLastReportedMatch = 70;

// What the latest level report or setter left behind. Reports without a level of their own, such
// as ad revenue, take it from here; before the first level they say level 1, mode "Normal".
struct LevelContext {
  int level = 1;
  std::string levelMode = "Normal";
  float levelPlayTime = 0;
  float levelStartTime = 0;
};

LevelContext& Context() {
  static engine::ProcessState<LevelContext> context;
  return context.Get();
}

// Seconds of real time since the app started, which the game's time scale does not slow.
float RealTimeSinceStartup() { return static_cast<float>(engine::time::RealSeconds()); }

// Halves go to the even neighbour, as the default rounding mode does; out-of-range values saturate.
int RoundHalfToEven(float seconds) { return engine::SaturatingCast<int>(std::nearbyint(seconds)); }

// Adds one to a stored counter at once and gives the count before.
int BumpCounter(const char* key) {
  engine::Preferences& preferences = engine::Preferences::Get();
  int before = preferences.GetInt(key, 0);
  // At INT_MAX the count stays where it is, since adding one would overflow.
  preferences.SetInt(key, before < INT_MAX ? before + 1 : before);
  preferences.Save();
  return before;
}

// The match is exact and case-sensitive; another format, such as "NATIVE", goes through unchanged.
std::string AdFormatName(const std::string& format) {
  if (format == "INTER") return "interstitial";
  if (format == "BANNER" || format == "LEADER") return "banner";
  if (format == "REWARDED") return "rewarded_video";
  return format;
}

// Comes first in the level reports, as they read the level and mode back from the context.
void LevelEntry(int level, const std::string& levelMode) {
  Context().level = level;
  Context().levelMode = levelMode;
}

// An absent network or placement stays in the event as a null, because TrackingAdsEvent writes
// them itself; a null among the extras is dropped.
void SendAds(const char* name, AdsType adsType, AdsAction action, const TrackingManager::Text& adNetwork,
             const TrackingManager::Text& placement, const PairList& extras = {}) {
  TrackingManager::SendEvent(TrackingAdsEvent::CreateAds(name, adsType, action, adNetwork, placement, extras));
}

void ReportAttribution(AdRevenueSource source, AttributionRevenue revenue) {
  const AttributionHooks& hooks = GetAttributionHooks();
  if (hooks.appsFlyerAdRevenue) {
    // The first hook gets a copy without the unit name; the second still needs the full record.
    AttributionRevenue withoutUnit = revenue;
    withoutUnit.adUnitName.clear();
    hooks.appsFlyerAdRevenue(source, withoutUnit);
  }
  if (hooks.adjustAdRevenue) hooks.adjustAdRevenue(source, revenue);
}

}  // namespace

void TrackingManager::Reflect(engine::TypeInfo<TrackingManager>&) {}

void TrackingManager::Init() {
  TrackingManager* hub = Ins();
  if (!hub) return;
  // The stored settings double as the started mark. A second start would create the sinks again
  // and send events twice.
  if (hub->trackingConfig_) {
    engine::LogWarning("The analytics hub is started already");
    return;
  }
  ThirdPartyConfig* settings = ThirdPartyConfig::Ins();
  if (!settings) engine::LogWarning("No settings of outside services: analytics goes to no sink");
  // Even without settings the hub counts as started, so a later Init does not pick up settings
  // that arrive afterwards.
  hub->StartWith(settings ? settings->trackingConfig : TrackingConfig{});
}

void TrackingManager::StartWith(const TrackingConfig& config) {
  // Set first, because Send ignores events while it is empty; one sent from a sink's Init would be
  // lost otherwise.
  trackingConfig_ = config;
  for (const std::shared_ptr<VendorConfig>& vendorConfig : config.vendors) {
    if (vendorConfig && vendorConfig->enabled) CreateVendor(*vendorConfig);
  }
  // Needs the finished sink list, as the ids are resolved to sinks here.
  for (const EventConfig& eventConfig : config.customEvents) MapCustomEvent(eventConfig);
  // Comes last, so that routes and default sinks are complete once the first sink starts.
  for (const std::shared_ptr<TrackingVendor>& vendor : vendors_) vendor->Init();
}

void TrackingManager::CreateVendor(const VendorConfig& config) {
  std::string className = kVendorNamespace + config.className;
  std::shared_ptr<TrackingVendor> vendor;
  try {
    // A class that is not a sink throws, an unknown name gives null; either way the entry is
    // skipped and the others still load.
    vendor = ClassFactory::CreateInstance<TrackingVendor>(className);
  } catch (const ClassFactory::InvalidCastError& error) {
    engine::LogError("{}", error.what());
    return;
  }
  if (!vendor) {
    engine::LogError("Could not load type '{}': no tracking vendor has that name", className);
    return;
  }
  vendor->id = config.id;
  vendors_.push_back(vendor);
  // A sink that is not a default gets events only through a custom event that lists its id.
  if (config.asDefault) defaults_.push_back(vendor);
}

// Listed ids without a created sink, for example a disabled one, are passed over silently. The
// sinks keep their creation order, not the order of the ids, and two entries with the same name
// leave the later one in force.
void TrackingManager::MapCustomEvent(const EventConfig& config) {
  VendorList listed;
  for (const std::shared_ptr<TrackingVendor>& vendor : vendors_) {
    if (std::ranges::find(config.vendorIds, vendor->id) != config.vendorIds.end()) listed.push_back(vendor);
  }
  customVendors_[HashName(config.name)] = std::move(listed);
}

const TrackingManager::VendorList* TrackingManager::CustomVendors(int nameCode) const {
  auto found = customVendors_.find(nameCode);
  return found == customVendors_.end() ? nullptr : &found->second;
}

// A custom route replaces the defaults and is not added to them. One that resolved to no sink is
// still a route, so its event goes nowhere.
const TrackingManager::VendorList& TrackingManager::RouteOf(const TrackingEvent& trackingEvent) const {
  const VendorList* custom = CustomVendors(trackingEvent.NameCode());
  return custom ? *custom : defaults_;
}

void TrackingManager::Send(const std::shared_ptr<TrackingEvent>& trackingEvent) {
  if (!trackingConfig_ || !trackingEvent) return;
  // The event's own value wins over a default. The defaults are written into the shared event
  // itself, so the sinks and the log see them.
  for (const auto& [key, parameter] : defaultEventParameters_) {
    if (!trackingEvent->contents.Contains(key)) trackingEvent->contents.Set(key, parameter);
  }
  if (trackingConfig_->debugLog) engine::LogInfo("ONEVENT {}", trackingEvent->ToString());
  // A copy: a sink may send events of its own while this one is handed round.
  VendorList route = RouteOf(*trackingEvent);
  for (const std::shared_ptr<TrackingVendor>& vendor : route) {
    // One failing sink must not keep the event from the sinks after it.
    try {
      vendor->OnEvent(trackingEvent);
    } catch (const std::exception& error) {
      engine::LogError("Tracking vendor {} failed on {}: {}", vendor->id, trackingEvent->Name(), error.what());
    }
  }
}

// Without a hub the event is dropped.
void TrackingManager::SendEvent(std::shared_ptr<TrackingEvent> trackingEvent) {
  if (TrackingManager* hub = Ins()) hub->Send(trackingEvent);
}

void TrackingManager::SendEvent(std::string eventName) { SendEvent(TrackingEvent::Create(std::move(eventName))); }

void TrackingManager::SendEvent(std::string eventName, const PairList& contents) {
  SendEvent(TrackingEvent::Create(std::move(eventName), contents));
}

void TrackingManager::SetDefaultEventParameters(const std::string& key, engine::Value value) {
  // Checked before the hub is looked up, so a null is refused even when there is none.
  if (value.IsNull()) throw NullReferenceError("Value can not be null");
  // Affects events sent from now on; a repeated key replaces the former value.
  if (TrackingManager* hub = Ins()) hub->defaultEventParameters_.Set(key, std::move(value));
}

void TrackingManager::OnUserLogin(const std::string& authId) {
  TrackingManager* hub = Ins();
  if (!hub) return;
  // Only the default sinks hear of a sign-in. The loop runs over a copy, so a change to the list
  // during a call cannot upset it.
  for (const std::shared_ptr<TrackingVendor>& vendor : VendorList(hub->defaults_)) vendor->OnUserLogin(authId);
}

void TrackingManager::OnAppQuit() {
  // As with the sign-in, a sink reached through custom events alone is not told.
  for (const std::shared_ptr<TrackingVendor>& vendor : VendorList(defaults_)) vendor->OnApplicationQuit();
}

int TrackingManager::Level() { return Context().level; }
void TrackingManager::SetLevel(int level) { Context().level = level; }
const std::string& TrackingManager::LevelMode() { return Context().levelMode; }
void TrackingManager::SetLevelMode(std::string levelMode) { Context().levelMode = std::move(levelMode); }
float TrackingManager::LevelPlayTime() { return Context().levelPlayTime; }
void TrackingManager::SetLevelPlayTime(float seconds) { Context().levelPlayTime = seconds; }
float TrackingManager::LevelStartTime() { return Context().levelStartTime; }
void TrackingManager::SetLevelStartTime(float seconds) { Context().levelStartTime = seconds; }

void TrackingManager::OnBootStep(int step) { SendEvent(C::kBootStep, {C::kStep, step}); }
void TrackingManager::OnBootCompleted() { SendEvent(C::kBootCompleted); }
void TrackingManager::OnAuthSuccess() { SendEvent(C::kAuthSuccess); }
void TrackingManager::OnAuthRequired() { SendEvent(C::kAuthRequired); }
void TrackingManager::OnAuthFailed() { SendEvent(C::kAuthFailed); }

void TrackingManager::OnFirstLoginDay() {
  // The first call stores 1 and sends nothing. The second finds 1 and reports day 2; the one that
  // finds 29 reports day 30, the last.
  int playedDays = BumpCounter(kPlayedDayKey);
  if (playedDays >= 1 && playedDays < kLastReportedDay) SendEvent(C::kDayPlayed, {"day", playedDays + 1});
}

void TrackingManager::OnTutorialBegin(const std::string& trackingId) {
  SendEvent(C::kTutorialBegin, {C::kTutorialId, trackingId});
}

void TrackingManager::OnTutorialSkipped(const std::string& trackingId) {
  SendEvent(C::kTutorialSkipped, {C::kTutorialId, trackingId});
}

void TrackingManager::OnTutorialCompleted(const std::string& trackingId) {
  SendEvent(C::kTutorialComplete, {C::kTutorialId, trackingId});
}

void TrackingManager::OnTutorialStepCompleted(const std::string& trackingId, int step) {
  SendEvent(C::kTutorialCompleteStep, {C::kTutorialId, trackingId, C::kStep, step});
}

void TrackingManager::OnLevelStart(int level, const std::string& levelMode, int attemptNum, std::optional<int> score) {
  LevelEntry(level, levelMode);
  // OnLevelEnd measures from here. A fail or restart leaves it alone, so the time runs on until
  // the next start.
  Context().levelStartTime = RealTimeSinceStartup();
  // The level goes out twice, under "level" and "value". An absent score is dropped from the
  // pairs, not sent as 0.
  SendEvent(C::kLevelStart, {C::kLevel, Level(), C::kValue, level, C::kLevelMode, LevelMode(), C::kAttemptNum,
                             attemptNum, C::kLevelScore, Nullable(score)});
}

void TrackingManager::OnLevelEnd(int level, const std::string& levelMode, int attemptNum, int score, bool success) {
  LevelEntry(level, levelMode);
  // Without a start reported or set before, the start time is 0 and the result is the time since
  // the app started.
  Context().levelPlayTime = RealTimeSinceStartup() - Context().levelStartTime;
  // Built once for both events below. A play time of 2.5 s goes out as 2 and 3.5 s as 4.
  PairList parameters = {C::kLevel,      Level(),        C::kValue,   level,        C::kLevelMode,
                         LevelMode(),    C::kAttemptNum, attemptNum,  C::kPlayTime, RoundHalfToEven(LevelPlayTime()),
                         C::kLevelScore, score,          C::kSuccess, success};
  SendEvent(C::kLevelEnd, parameters);
  SendEvent(C::kLevelComplete, parameters);
}

void TrackingManager::OnLevelFail(int level, const std::string& levelMode, int attemptNum, std::optional<int> score) {
  LevelEntry(level, levelMode);
  SendEvent(C::kLevelFail, {C::kLevel, Level(), C::kLevelMode, LevelMode(), C::kAttemptNum, attemptNum, C::kLevelScore,
                            Nullable(score)});
}

void TrackingManager::OnLevelRestart(int level, const std::string& levelMode, int attemptNum,
                                     std::optional<int> score) {
  LevelEntry(level, levelMode);
  SendEvent(C::kLevelRestart, {C::kLevel, Level(), C::kLevelMode, LevelMode(), C::kAttemptNum, attemptNum,
                               C::kLevelScore, Nullable(score)});
}

void TrackingManager::OnEarnCurrency(std::int64_t value, const std::string& currency, const std::string& source) {
  SendEvent(C::kEarnVirtualCurrency, {C::kValue, value, C::kVirtualCurrencyName, currency, C::kSource, source});
}

void TrackingManager::OnSpendCurrency(std::int64_t value, const std::string& currency, const std::string& itemName) {
  SendEvent(C::kSpendVirtualCurrency, {C::kValue, value, C::kVirtualCurrencyName, currency, C::kItemName, itemName});
}

void TrackingManager::OnMatchFinished() {
  int before = BumpCounter(kMatchCountKey);
  // A stored count of 0 reports match 1 and 69 reports match 70; after that the count still rises
  // but nothing is sent.
  if (before < kLastReportedMatch) SendEvent(C::kMatchFinished, {"count", before + 1});
}

void TrackingManager::OnEnterView(const std::string& view) { SendEvent(C::kEnterView, {"view", view}); }
void TrackingManager::OnOpenPopup(const std::string& name) { SendEvent(C::kOpenPopup, {"popup", name}); }

void TrackingManager::OnButtonClick(const std::string& category, const std::string& name) {
  SendEvent(C::kBtnClick, {"category", category, "name", name});
}

void TrackingManager::OnFirstIAPPurchased() { SendEvent(C::kFirstIAPPurchase); }
void TrackingManager::OnGameStart() {}
void TrackingManager::OnGameEnded() {}

void TrackingManager::OnAppOpenAdShow() { SendEvent(C::kAppOpenAd); }

void TrackingManager::OnAppOpenAdNoFill(const Text& adNetwork, const Text& placement) {
  // A plain event, so an unknown network or placement is left out here, where SendAds would send
  // it as null.
  SendEvent(C::kAppOpenAdNoFill, {C::kAdNetwork, Nullable(adNetwork), C::kPlacement, Nullable(placement)});
}

void TrackingManager::OnInterstitialShow(const Text& adNetwork, const Text& placement, const Text& action) {
  // An absent action leaves no "action" key in the event.
  SendAds(C::kInterstitial, AdsType::INTERSTITIAL, AdsAction::Show, adNetwork, placement, {"action", Nullable(action)});
}

void TrackingManager::OnInterstitialLoad(const Text& adNetwork, const Text& placement) {
  SendAds(C::kInterstitialLoad, AdsType::INTERSTITIAL, AdsAction::Loaded, adNetwork, placement);
}

void TrackingManager::OnInterstitialClick(const Text& adNetwork, const Text& placement) {
  SendAds(C::kInterstitialClick, AdsType::INTERSTITIAL, AdsAction::Click, adNetwork, placement);
}

void TrackingManager::OnInterstitialLoadFailed(const Text& adNetwork, const Text& placement) {
  SendAds(C::kInterstitialLoadFailed, AdsType::INTERSTITIAL, AdsAction::LoadFailed, adNetwork, placement);
}

// Goes out without ad type, network or placement, with just the default parameters.
void TrackingManager::OnInterstitialNoFill() { SendEvent(C::kInterstitialNoFill); }

void TrackingManager::OnBannerShow(const Text& adNetwork, const Text& placement) {
  SendAds(C::kBanner, AdsType::BANNER, AdsAction::Show, adNetwork, placement);
}

void TrackingManager::OnBannerLoad(const Text& adNetwork, const Text& placement) {
  SendAds(C::kBannerLoad, AdsType::BANNER, AdsAction::Loaded, adNetwork, placement);
}

void TrackingManager::OnBannerLoadFailed(const Text& adNetwork, const Text& placement) {
  SendAds(C::kBannerLoadFailed, AdsType::BANNER, AdsAction::LoadFailed, adNetwork, placement);
}

void TrackingManager::OnBannerNoFill() { SendEvent(C::kBannerNoFill); }

void TrackingManager::OnRewardAdsLoad(const Text& adNetwork, const Text& placement) {
  SendAds(C::kRewardAdsLoad, AdsType::REWARDED, AdsAction::Loaded, adNetwork, placement);
}

void TrackingManager::OnRewardAdsLoadFailed(const Text& adNetwork, const Text& placement) {
  SendAds(C::kRewardAdsLoadFailed, AdsType::REWARDED, AdsAction::LoadFailed, adNetwork, placement);
}

void TrackingManager::OnRewardAdsClick(const Text& adNetwork, const Text& placement, const Text& action) {
  SendAds(C::kRewardAdsClick, AdsType::REWARDED, AdsAction::Click, adNetwork, placement, {"action", Nullable(action)});
}

void TrackingManager::OnRewardAdsShow(const Text& adNetwork, const Text& placement, const Text& action) {
  SendAds(C::kRewardAds, AdsType::REWARDED, AdsAction::Show, adNetwork, placement, {"action", Nullable(action)});
}

void TrackingManager::OnRewardAdsComplete(const Text& adNetwork, const Text& placement, const Text& action) {
  // Completion is reported as RewardReceived, the action that tells it from a mere show or a
  // cancel.
  SendAds(C::kRewardAdsComplete, AdsType::REWARDED, AdsAction::RewardReceived, adNetwork, placement,
          {"action", Nullable(action)});
}

void TrackingManager::OnRewardAdsNoFill() { SendEvent(C::kRewardAdsNoFill); }

void TrackingManager::OnRewardAdsCanceled(const Text& adNetwork, const Text& placement, const Text& action) {
  SendAds(C::kRewardAdsCancel, AdsType::REWARDED, AdsAction::Canceled, adNetwork, placement,
          {"action", Nullable(action)});
}

void TrackingManager::OnRewardInterShow(const Text& adNetwork, const Text& placement, const Text& action) {
  // Rewarded interstitials have an ad type and event names of their own, apart from both
  // interstitial and rewarded ads.
  SendAds(C::kRewardInter, AdsType::RWD_INTER, AdsAction::Show, adNetwork, placement, {"action", Nullable(action)});
}

void TrackingManager::OnRewardInterShowComplete(const Text& adNetwork, const Text& placement) {
  SendAds(C::kRewardInterComplete, AdsType::RWD_INTER, AdsAction::RewardReceived, adNetwork, placement);
}

void TrackingManager::OnRewardInterNoFill() { SendEvent(C::kRewardInterNoFill); }

void TrackingManager::OnRewardInterCancel(const Text& adNetwork, const Text& placement, const Text& action) {
  SendAds(C::kRewardInterCancel, AdsType::RWD_INTER, AdsAction::Canceled, adNetwork, placement,
          {"action", Nullable(action)});
}

void TrackingManager::OnNativeShow() { SendEvent(C::kNative); }

void TrackingManager::OnNativeLoadFailed(const Text& adNetwork, const Text& placement) {
  // Absent texts are dropped here too, as in OnAppOpenAdNoFill.
  SendEvent(C::kNativeLoadFailed, {C::kAdNetwork, Nullable(adNetwork), C::kPlacement, Nullable(placement)});
}

void TrackingManager::OnNativeNoFill() { SendEvent(C::kNativeNoFill); }

void TrackingManager::OnAdsImpress(const Text& adNetwork, const Text& medium, const Text& source,
                                   const Text& adUnitName, const Text& adFormat, const Text& currency, double value) {
  // One impression yields two analytics events, this one and the revenue event, and for two
  // networks an attribution report as well.
  SendEvent(C::kAdsImpression, {"ad_platform", Nullable(adNetwork), "medium", Nullable(medium), "ad_source",
                                Nullable(source), "ad_unit_name", Nullable(adUnitName), "ad_format", Nullable(adFormat),
                                C::kCurrency, Nullable(currency), C::kValue, value});
  OnAdRevenueSdk(adFormat, currency, value);
  // The hooks take plain texts, so an absent one becomes an empty string.
  AttributionRevenue revenue{source.value_or(""), value, currency.value_or(""), adUnitName.value_or(""),
                             adFormat.value_or("")};
  // Exact names decide; an absent network matches neither, and other networks send no attribution
  // report from here.
  if (adNetwork == "AppLovin") {
    ReportAttribution(AdRevenueSource::Max, std::move(revenue));
  } else if (adNetwork == "ironSource") {
    ReportAttribution(AdRevenueSource::IronSource, std::move(revenue));
  }
}

void TrackingManager::OnAdRevenueSdk(const Text& adFormat, const Text& currency, double value) {
  // Keeps an absent format absent instead of mapping it: "INTER" gives "interstitial", none gives
  // no "ad_format" key.
  Text mapped = adFormat ? Text(AdFormatName(*adFormat)) : std::nullopt;
  SendEvent(C::kAdsRevenueSdk, {"ad_format", Nullable(mapped), C::kLevel, Level(), C::kLevelMode, LevelMode(),
                                C::kValue, value, C::kCurrency, Nullable(currency)});
}

void TrackingManager::OnAdmobAdRevenue(const AdsValue& adsValue) {
  // One impression worth more than half a currency unit is not believable: it is reported as an error only.
  if (adsValue.ValueMicros > 0.5) {
    // The early return keeps the amount out of both revenue events and the attribution hooks.
    // Exactly 0.5 still counts as believable; 0.51 does not.
    OnAdRevenueSdkError(adsValue.AdUnit, adsValue.CurrencyCode, adsValue.ValueMicros);
    return;
  }
  SendEvent(C::kAdmobAdRevenue, {"valuemicros", adsValue.ValueMicros, C::kCurrency, adsValue.CurrencyCode, "precision",
                                 adsValue.PrecisionType, "adunitid", adsValue.AdUnit, "network", "admob_native"});
  // Adds the event with the level and mode, which admob_ad_revenue lacks.
  OnAdRevenueSdk(adsValue.AdsFormat, adsValue.CurrencyCode, adsValue.ValueMicros);
  ReportAttribution(AdRevenueSource::Admob, {adsValue.AdsSourceName, adsValue.ValueMicros, adsValue.CurrencyCode,
                                             adsValue.AdUnit, adsValue.AdsFormat});
}

void TrackingManager::OnAdRevenueSdkError(const Text& adFormat, const Text& currency, double value) {
  // Takes the format as given, without the renaming done in OnAdRevenueSdk.
  SendEvent(C::kAdsRevenueSdkError, {C::kLevel, Level(), C::kLevelMode, LevelMode(), "ad_format", Nullable(adFormat),
                                     C::kValue, value, C::kCurrency, Nullable(currency)});
}

}  // namespace orvix::tracking
