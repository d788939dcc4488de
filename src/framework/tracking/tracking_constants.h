/*
 * Holds the texts that the hub's reporting methods and the ad events send as event names and
 * parameter keys. The texts are a contract in two places: the hub routes an event by the hash of
 * its name, so a changed name no longer matches a custom event in the settings, and OrvixVendor
 * recognises some ad names by their exact text. Renaming a constant has no effect on what is sent;
 * changing its value does.
 */
#pragma once

namespace orvix::tracking {

// The event names and parameter keys as the analytics sinks receive them.
struct TrackingConstants {
  // The plain format name reports that the ad was shown; suffixes mark the other outcomes.
  // OrvixVendor knows this name and the no_fill one as ad events, and sends the load, failure and
  // click names as ordinary events.
  static constexpr const char* kInterstitial = "interstitial";
  static constexpr const char* kInterstitialLoad = "interstitial_load";
  static constexpr const char* kInterstitialLoadFailed = "interstitial_load_fail";
  static constexpr const char* kInterstitialClick = "interstitial_click";
  static constexpr const char* kInterstitialNoFill = "interstitial_no_fill";
  static constexpr const char* kBanner = "banner";
  static constexpr const char* kBannerLoad = "banner_load";
  static constexpr const char* kBannerLoadFailed = "banner_load_fail";
  static constexpr const char* kBannerNoFill = "banner_no_fill";
  static constexpr const char* kRewardAds = "rewarded";
  static constexpr const char* kRewardAdsLoad = "rewarded_load";
  static constexpr const char* kRewardAdsLoadFailed = "rewarded_load_fail";
  static constexpr const char* kRewardAdsClick = "rewarded_click";
  static constexpr const char* kRewardAdsComplete = "rewarded_complete";
  static constexpr const char* kRewardAdsNoFill = "rewarded_no_fill";
  static constexpr const char* kRewardAdsCancel = "rewarded_cancel";
  // The native names are sent as plain events, not as TrackingAdsEvent.
  static constexpr const char* kNative = "native";
  static constexpr const char* kNativeNoFill = "native_no_fill";
  // Ends in "failed" where the other formats end in "fail"; settings that list it must use this
  // spelling.
  static constexpr const char* kNativeLoadFailed = "native_load_failed";
  static constexpr const char* kAdsImpression = "ad_impression";
  static constexpr const char* kRewardInter = "reward_inter";
  static constexpr const char* kRewardInterComplete = "reward_inter_complete";
  static constexpr const char* kRewardInterNoFill = "reward_inter_no_fill";
  static constexpr const char* kRewardInterCancel = "reward_inter_cancel";
  static constexpr const char* kAppOpenAd = "appopen_ad";
  static constexpr const char* kAppOpenAdNoFill = "appopen_ad_no_fill";
  static constexpr const char* kFirstIAPPurchase = "in_app_purchase_1";
  static constexpr const char* kBootStep = "boot_step";
  static constexpr const char* kBootCompleted = "boot_completed";
  // Key of the step number in both the boot and the tutorial step events.
  static constexpr const char* kStep = "step";
  // Goes out for day 2 up to day 30, with the number under the key "day".
  static constexpr const char* kDayPlayed = "day_play";
  static constexpr const char* kTutorialBegin = "tutorial_begin";
  static constexpr const char* kTutorialSkipped = "tutorial_skip";
  static constexpr const char* kTutorialComplete = "tutorial_complete";
  static constexpr const char* kTutorialCompleteStep = "tutorial_step";
  static constexpr const char* kBtnClick = "btn_click";
  static constexpr const char* kEnterView = "enter_view";
  static constexpr const char* kOpenPopup = "open_popup";
  static constexpr const char* kGameStart = "game_start";
  static constexpr const char* kLevelStart = "level_start";
  // OnLevelEnd sends this and level_complete with the same parameters, the success flag included.
  static constexpr const char* kLevelEnd = "level_end";
  static constexpr const char* kLevelComplete = "level_complete";
  static constexpr const char* kLevelFail = "level_fail";
  static constexpr const char* kLevelRestart = "level_restart";
  static constexpr const char* kLevelUp = "level_up";
  static constexpr const char* kMatchFinished = "match_finished";
  static constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* kItemName = "item_name";
  static constexpr const char* kVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* kSource = "source";
  static constexpr const char* kAuthRequired = "auth_required";
  static constexpr const char* kAuthSuccess = "auth_success";
  static constexpr const char* kAuthFailed = "auth_failed";
  static constexpr const char* kUserLogin = "user_login";
  // TrackingAdsEvent writes this key and the placement key itself, with null for an unknown value.
  static constexpr const char* kAdNetwork = "ad_network";
  static constexpr const char* kPlacement = "placement";
  static constexpr const char* kAdmobAdRevenue = "admob_ad_revenue";
  static constexpr const char* kAdsRevenueSdk = "ad_revenue_sdk";
  static constexpr const char* kAdsRevenueSdkError = "ad_revenue_sdk_error";
  static constexpr const char* kLevel = "level";
  static constexpr const char* kLevelMode = "level_mode";
  static constexpr const char* kAttemptNum = "attempt_num";
  static constexpr const char* kLevelScore = "level_score";
  static constexpr const char* kLevelReward = "level_reward";
  // Whole seconds of real time, from the level's start to its end.
  static constexpr const char* kPlayTime = "play_time";
  static constexpr const char* kInAppPurchase = "in_app_purchase";
  static constexpr const char* kRevenue = "revenue";
  // Shared by different events: a level number in level_start and level_end, a currency amount in
  // the earn, spend and revenue events.
  static constexpr const char* kValue = "value";
  static constexpr const char* kCurrency = "currency";
  static constexpr const char* kQuantity = "quantity";
  static constexpr const char* kContentId = "content_id";
  static constexpr const char* kSuccess = "success";
  static constexpr const char* kTutorialId = "tutorial_id";
  static constexpr const char* kContent = "content";
};

}  // namespace orvix::tracking
