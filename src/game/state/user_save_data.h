#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/data/save/base_user_data.h"
#include "framework/online/timers/synchronizable_time.h"
#include "game/level/config/meta_records.h"
#include "game/state/play_mode.h"

namespace game {

// Everything the game remembers per player beyond its stats and currencies: the chests, the daily-puzzle
// calendar, the random-tile pools, the fortune path, the car race, the attempt counters, the deadlines of the timed
// features and today's weekly shop. Kept on the device only; its own operations save at once.
class UserSaveData : public orvix::BaseUserData {
 public:
  using Deadline = std::shared_ptr<orvix::SynchronizableTime>;
  using IntList = std::optional<std::vector<int>>;
  using IntMap = std::optional<engine::OrderedMap<int, int>>;
  using MonthMap = std::optional<engine::OrderedMap<std::string, std::vector<int>>>;

  static void Reflect(engine::TypeInfo<UserSaveData>& type);
  // The record of the local store; null once the store is gone (at shutdown).
  static UserSaveData* Ins();

  void OnInit() override;
  void OnLoad() override;

  // New-player boosters: each of the four raised to its remote start amount (3 by default), never lowered.
  void SetBootersAmount();
  void InitFortuneData();
  void InitFeatureData();
  // Empties the bought-today list once the special offer's period has run out.
  void CheckSpecialIAPLimit();
  // Days since the last new day found, 0 on the same day; a new day is recorded and saved.
  int CheckFirstLoginInDay();
  // A level was left unfinished by the last run: the fortune streak is lost.
  void CheckCompleteGameWhenExit();
  void EnterGame();
  void EndGame();
  void UpdateNextLevelChest();
  // Capped at the star-chest threshold.
  void AddStar(int amount);
  void UpdateNextStarChest();
  // The stars that fill the star chest: the remote value, by default the game configuration's, read afresh.
  static int StarChestThreshold();

  void DPCompleteDay(engine::DateTime datetime, int day);
  void DPReceiveReward(engine::DateTime datetime, int reward);
  bool DPIsCompletedDay(engine::DateTime datetime, int day) const;
  bool DPIsReceiveReward(engine::DateTime datetime, int reward) const;
  int DPGetDaysCompleted(engine::DateTime datetime) const;
  // "2024:5" for May 2024.
  static std::string MonthKey(engine::DateTime datetime);

  void ShufflePoolObjects(bool DPMode);

  void UserTrackingPlay(PlayMode mode, int level);
  void UserTrackingRestart(PlayMode mode, int level);
  void UserTrackingWin(PlayMode mode, int level);

  // Whether a deadline is missing or its time has come.
  static bool RunOut(const Deadline& deadline);

  int nextLevelChest = 5;
  int star = 0;
  int MPCur = 0;
  int MPFreeCur = 0;
  int MPPremiumCur = 0;
  bool inGameOnExit = false;
  int secondhealthProtect = 0;
  engine::DateTime lastLogin;
  IntList preFortuneStreak;
  IntList preFortuneFirstReward;
  IntList fortuneRewarded;
  IntList poolObjectReferenceInDex;
  IntList poolObjectReferenceDPInDex;
  int currentStageIndex = 0;
  bool canPlayNextStage = false;
  bool isCarRacing = false;
  Deadline carRaceRefreshTime;
  engine::DateTime carRaceStartTime;
  std::optional<std::vector<std::shared_ptr<CarRaceData>>> carRacePlayerDatas;
  std::optional<std::vector<std::string>> specialIAPLimits;
  IntMap lvPlayTracking;
  IntMap lvRestartTracking;
  IntMap DPPlayTracking;
  IntMap DPRestartTracking;
  Deadline coinAdsRewardTime;
  Deadline healthProtectTime;
  Deadline fortunePathTime;
  Deadline leaderboardTime;
  Deadline showSpecialOfferTime;
  Deadline luckyBoxTime;
  Deadline nextDayTime;
  IntList luckyBoxRewardedLs;
  std::shared_ptr<ShopConfig> todayShop;
  MonthMap dailyPuzzleDays;
  MonthMap dailyPuzzleRewards;

 private:
  static void FillPool(IntList& pool);
  void Track(PlayMode mode, int level, bool restart);
};

}  // namespace game
