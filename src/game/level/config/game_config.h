/*
 * Declares the single object that holds the game's tuning numbers and record lists. Its members
 * are public and read directly, with Find methods only for the lists that are searched by a
 * number. Values arrive by way of the names given in Reflect, so the initialisers below matter
 * just for fields that the loaded data does not supply.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/data/singleton_asset.h"
#include "game/level/config/level_records.h"
#include "game/level/config/meta_records.h"
#include "game/level/config/tile_records.h"

namespace game {

// The game's tuning: the level and tile lists, the meta features' records and every number of level play. Many
// numbers are only the defaults of remote keys. Loaded once, never written by the game.
class GameConfig : public orvix::SingletonAsset<GameConfig> {
 public:
  static void Reflect(engine::TypeInfo<GameConfig>& type);

  // The first record of that number, kind or day; null when none.
  LevelConfig* FindLevel(int level) const;
  // Returns a pointer that the caller does not own, and that must be tested for null before use.
  DailyPuzzleConfig* FindDailyPuzzle(int day) const;
  TileConfig* FindTile(int tileID) const;

  // Entries are shared pointers and may be empty. The Find methods skip such entries, and code
  // that loops over a list directly needs the same test.
  std::vector<std::shared_ptr<LevelConfig>> levelConfigs;
  std::vector<std::shared_ptr<DailyPuzzleConfig>> dailyPuzzleConfigs;
  std::vector<std::shared_ptr<TileConfig>> tileConfigs;
  // This list and the ones after it have no lookup method here, so their readers walk them
  // directly.
  std::vector<std::shared_ptr<UnlockTileConfig>> unlockTileConfigs;
  std::vector<std::shared_ptr<FortunePathConfig>> fortuneConfigs;
  std::vector<std::shared_ptr<AvatarConfig>> avatarConfigs;
  std::vector<std::shared_ptr<GemsCollectionConfig>> gemsCollectionConfigs;
  std::vector<std::shared_ptr<ShopConfig>> shopConfigs;
  std::vector<std::shared_ptr<BonusConfig>> bonusConfigs;
  std::vector<std::shared_ptr<ChestConfig>> chestConfigs;
  std::vector<std::shared_ptr<CarRaceStageConfig>> carRageStageConfigs;

  // Most numbers start at zero, so a field missing from the data cannot be told from one tuned to
  // 0.
  int matchAmount = 0;
  int magnetAmount = 0;
  float waitPlayDuration = 0;
  float itemScaleDelay = 0;
  float itemScaleDuration = 0;
  float itemMoveDuration = 0;
  float itemRotateDuration = 0;
  float itemRotateChainDuration = 0;
  float itemReturnPoolDuration = 0;
  float itemShuffleDuration = 0;
  float itemShuffleChainDuration = 0;
  float itemScaleInBox = 0;
  float itemScaleY = 0;
  float itemClickScaleOffset = 0;
  // Unlike their neighbours, these three start with usable values: 20, 0.5 and 0.05 stand unless
  // the data replaces them.
  int maxStarAnimAmount = 20;
  float starAnimSpeed = 0.5f;
  float starAnimSpace = 0.05f;
  float starBoostDuration_1to5 = 0;
  float starBoostDuration_6to10 = 0;
  float starBoostDuration_11to15 = 0;
  float starBoostDuration_16to99 = 0;
  float starBoostDuration_99toInf = 0;
  float resetStarBoostDuration = 0;
  float bonusTime = 0;
  float freezeDuration = 0;
  float needleDuration = 0;
  int timeUpCost = 0;
  int outOfBoxCost = 0;
  int throwOutCost = 0;
  int refillLifeCost = 0;
  // Six shop costs are followed by six amounts for the same items in the same order; a new item
  // needs a field in both groups and two lines in Reflect.
  int magnetShopCost = 0;
  int clockShopCost = 0;
  int hintShopCost = 0;
  int freezeShopCost = 0;
  int throwOutShopCost = 0;
  int shuffleShopCost = 0;
  int magnetShopAmount = 0;
  int clockShopAmount = 0;
  int hintShopAmount = 0;
  int freezeShopAmount = 0;
  int throwOutShopAmount = 0;
  int shuffleShopAmount = 0;
  int startLevelRepeat = 0;
  int levelReset = 0;
  int levelChestStamp = 0;
  int levelChestCoin = 0;
  int levelChestBossterAmount = 0;
  int starChestAmount = 0;
  int starChestCoin = 0;
  int starChestBossterAmount = 0;
  int hintUnlockLevel = 0;
  int freezeUnlockLevel = 0;
  int throwOutUnlockLevel = 0;
  int shuffleUnlockLevel = 0;
  int magnetUnlockLevel = 0;
  int clockUnlockLevel = 0;
  int missionPassUnlockLevel = 0;
  int dailyPuzzleUnlockLevel = 0;
  // Starts false, so the flag is on only when something sets it.
  bool isShopActive = false;
  int winDecorAmount = 0;
  int winCoinAmount = 0;
  // This width and the duration after it also have defaults other than zero, 5 and 1.
  float outLineWidth = 5;
  float hideLineDuration = 1;
  float lightningDuration = 0;
  float lightningWaitDuration = 0;
  int interAdsLevel = 0;
  int numMatchShowAds = 0;
  int interAdsTime = 0;
  int numMatchRealyEnd = 0;
  int leaderboardCoinReward = 0;
  int dailyPuzzleWinCoins = 0;
  int dailyPuzzleWins3Coins = 0;
  int dailyPuzzleWins10Coins = 0;
  int dailyPuzzleWins30Coins = 0;
  int threshHoldCont = 0;
  float collectDelay = 0;
  int showSpecialOfferCount = 0;
  float loadingDurForVip = 0;
  int adsPackagedItemBonus = 0;
  float adsSize = 0;
  int gameLoseFlow = 0;
};

}  // namespace game
