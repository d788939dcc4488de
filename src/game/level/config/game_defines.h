/*
 * Binds the game's lookup strings, timer ids and periods to compile-time names, grouped in structs
 * that hold static constants alone and need no instance. Nothing is read, stored or checked here;
 * a reader passes the value on to the lookup it belongs to. Renaming a constant touches only code,
 * while changing its value makes readers ask for a different key. The string constants are plain
 * pointers, so compare them by content, since == between two const char* compares addresses.
 */
#pragma once

// The game's fixed vocabulary: remote keys, server-timer ids, durations, sound names, page names, weekly-shop day
// keys and a few single names. Readers use them by value; the values are part of the stored and remote formats.
namespace game {

// Key names alone, with no value types or defaults; what an absent key means is settled by the
// reader. Copy a value as it stands, because some cannot be rebuilt from the constant's name.
struct RemoteDefine {
  // Level and timer.
  static constexpr const char* kLevelTime = "level_time";
  static constexpr const char* kBreakAdsTime = "break_ads_time";
  static constexpr const char* kLevelSegment = "level_segment";
  static constexpr const char* kBonusTime = "bonus_time";
  static constexpr const char* kFreezeDur = "freeze_duration";
  static constexpr const char* kLoadingTimeAds = "loading_time_ads";
  static constexpr const char* kLoadingTimeNoAds = "loading_time_noads";
  static constexpr const char* kLevelCompleteTutorial = "level_complete_tutorial";
  // These four keys spell the bands 1-5, 6-10, 11-15 and 16-99, which meet without gap or overlap.
  // The bounds are only text here, so moving an edge means a new key for the band and for its
  // neighbour.
  static constexpr const char* kTimeCombo1_5 = "time_combo_1_5";
  static constexpr const char* kTimeCombo6_10 = "time_combo_6_10";
  static constexpr const char* kTimeCombo11_15 = "time_combo_11_15";
  static constexpr const char* kTimeCombo16_99 = "time_combo_16_99";

  // Rewards, chests and lives.
  static constexpr const char* kWinNormalGold = "win_normal_gold";
  // The constant is spelled differently from its value: the key looked up is "win_puzzle_gold".
  static constexpr const char* kWinPuzzpleGold = "win_puzzle_gold";
  static constexpr const char* kWinPuzzle3 = "win_puzzle_3";
  static constexpr const char* kWinPuzzle10 = "win_puzzle_10";
  static constexpr const char* kWinPuzzle30 = "win_puzzle_30";
  static constexpr const char* kStarChestThreshold = "star_chest_threshold";
  static constexpr const char* kStarChestGold = "star_chest_gold";
  static constexpr const char* kLevelChestGold = "level_chest_gold";
  static constexpr const char* kStarChestBooster = "star_chest_booster";
  static constexpr const char* kLevelChestBooster = "level_chest_booster";
  static constexpr const char* kLeaderboardReward = "leaderboard_reward";
  static constexpr const char* kThresholdCont = "threshold_cont";
  static constexpr const char* kThresholdLose = "threshold_lose";
  // The double f and single l are in the key itself and have to be matched letter for letter.
  static constexpr const char* kReffilLifeCost = "reffil_life_cost";
  static constexpr const char* kFortunePathRewardNormal = "fortune_path_reward_normal";
  static constexpr const char* kFortunePathRewardFirst = "fortune_path_reward_first";
  static constexpr const char* kFortunePathRewardSecond = "fortune_path_reward_second";
  static constexpr const char* kFortunePathRewardThird = "fortune_path_reward_third";
  static constexpr const char* kFortunePathRewardFourth = "fortune_path_reward_fourth";

  // Boosters.
  static constexpr const char* kInitThrow = "init_throw_out";
  static constexpr const char* kInitHint = "init_hint";
  static constexpr const char* kInitFreeze = "init_freeze";
  static constexpr const char* kInitShuffle = "init_shuffle";
  // Each of the four boosters (throw_out, hint, freeze, shuffle) has an init, a cost and an amount
  // key. The init keys list freeze before shuffle and the other two groups list it after, so pair
  // them by name, not by position.
  static constexpr const char* kThrowOutCost = "throw_out_cost";
  static constexpr const char* kHintCost = "hint_cost";
  static constexpr const char* kShuffleCost = "shuffle_cost";
  static constexpr const char* kFreezeCost = "freeze_cost";
  static constexpr const char* kThrowOutAmount = "throw_out_amount";
  static constexpr const char* kHintAmount = "hint_amount";
  static constexpr const char* kShuffleAmount = "shuffle_amount";
  static constexpr const char* kFreezeAmount = "freeze_amount";
  static constexpr const char* kEconomicFlow = "economic_flow";

  // Ads, shop and feature unlocks.
  static constexpr const char* kLevelShowAds = "level_show_ads";
  static constexpr const char* kLevelShowBreakAds = "level_show_break_ads";
  static constexpr const char* kBannerAdsSize = "banner_ads_size";
  // The only key in this struct with capitals. WeekShopDefine has a constant of the same name
  // whose value is "all"; the two are not interchangeable.
  static constexpr const char* kShowAllIAP = "Show_all_IAP";
  static constexpr const char* kDailyPuzzleUnlock = "daily_puzzle_unlock";
  static constexpr const char* kDailyLoginUnlock = "daily_login_unlock";
  static constexpr const char* kCarRaceUnlock = "car_race_unlock";
};

// Ids of the game's deadlines in the timer-id space shared with the framework's timers.
struct KeyTimeDefine {
  // The six ids run from 10 to 15 without repeats. A new one must also differ from the framework's
  // ids, since two deadlines under one id could not be told apart.
  static constexpr int kCoinAdsReward = 10;
  static constexpr int kHealthProtect = 11;
  static constexpr int kFortunePath = 12;
  static constexpr int kLeaderboard = 13;
  static constexpr int kShowSpecialOffer = 14;
  static constexpr int kLuckyBox = 15;
};

// The unlimited-lives periods, in seconds.
struct SecondDefine {
  // 15 * 60 = 900 and 30 * 60 = 1800; the hour periods are 6 * 3600 = 21600 and 8 * 3600 = 28800.
  static constexpr int k15min = 900;
  static constexpr int k30min = 1800;
  static constexpr int k6hour = 21600;
  static constexpr int k8hour = 28800;
};

// Clips of the sound database "Sfx".
struct SFXDefine {
  static constexpr const char* kIce = "ice";
  static constexpr const char* kLose = "lose";
  static constexpr const char* kMatch3 = "match3";
  static constexpr const char* kOpenChest = "openchest";
  static constexpr const char* kResourceReward = "resource_reward";
  static constexpr const char* kTapOj = "tap_object";
  static constexpr const char* kWin = "win";
  static constexpr const char* kButton = "button";
  static constexpr const char* kStarReward = "star_reward";
  // Clip names follow no single style: this one, Countdown and MagicAppear carry capitals, while
  // openchest does not.
  static constexpr const char* kChestFlying = "chestFlying";
  static constexpr const char* kSparkleSound = "sparkleSound";
  static constexpr const char* kReturnToStack = "returnToStack";
  static constexpr const char* kFan = "fan";
  static constexpr const char* kHint = "hint";
  static constexpr const char* kCountDown = "Countdown";
  static constexpr const char* kMagicAppear = "MagicAppear";
};

// The main view's pages.
struct UITabDefine {
  static constexpr const char* kRoom = "ROOM";
  static constexpr const char* kCollection = "COLLECTION";
  static constexpr const char* kHome = "HOME";
  static constexpr const char* kLeaderboard = "LEADERBOARD";
};

// Weekly-shop record names by weekday (UTC). Thursday's records are named "thurday", and must stay so.
struct WeekShopDefine {
  static constexpr const char* kMonday = "monday";
  static constexpr const char* kTuesday = "tuesday";
  static constexpr const char* kWednesday = "wednesday";
  static constexpr const char* kThursday = "thurday";
  static constexpr const char* kFriday = "friday";
  static constexpr const char* kSaturday = "saturday";
  static constexpr const char* kSunday = "sunday";
  // An eighth name that is no weekday, so code that picks a record by date has to leave it out.
  static constexpr const char* kShowAllIAP = "all";
};

struct GameDefine {
  static constexpr const char* kWeeklyWorldLeaderboardId = "World";
};

struct NodeDefine {
  static constexpr const char* kNotification = "Notification";
};

}  // namespace game
