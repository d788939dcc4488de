/*
 * Describes the tuning asset to the engine's reflection and looks up single records in its lists.
 * Reflect ties each member to a text name, while the three Find methods scan the level, daily
 * puzzle and tile lists from the front. The lookups share one contract: empty entries are skipped,
 * the first match wins, and a null result means there is no such record. They build no index and
 * change nothing, so the cost of a call grows with the length of the list.
 */
#include "game/level/config/game_config.h"

#include <algorithm>

namespace game {

// Every data member of the class is listed here, in the order of its declaration. A member added
// to the header needs a line here as well; otherwise reflection does not know it and it keeps its
// in-class default. The text and the member pointer must be changed together, because nothing
// checks at compile time that they agree.
void GameConfig::Reflect(engine::TypeInfo<GameConfig>& type) {
  // The names repeat the members' spelling exactly, including carRageStageConfigs,
  // levelChestBossterAmount, threshHoldCont and numMatchRealyEnd. Correcting the spelling of a
  // string alone would change the name that reflection knows the field by.
  type.Field("levelConfigs", &GameConfig::levelConfigs)
      .Field("dailyPuzzleConfigs", &GameConfig::dailyPuzzleConfigs)
      .Field("tileConfigs", &GameConfig::tileConfigs)
      .Field("unlockTileConfigs", &GameConfig::unlockTileConfigs)
      .Field("fortuneConfigs", &GameConfig::fortuneConfigs)
      .Field("avatarConfigs", &GameConfig::avatarConfigs)
      .Field("gemsCollectionConfigs", &GameConfig::gemsCollectionConfigs)
      .Field("shopConfigs", &GameConfig::shopConfigs)
      .Field("bonusConfigs", &GameConfig::bonusConfigs)
      .Field("chestConfigs", &GameConfig::chestConfigs)
      .Field("carRageStageConfigs", &GameConfig::carRageStageConfigs)
      .Field("matchAmount", &GameConfig::matchAmount)
      .Field("magnetAmount", &GameConfig::magnetAmount)
      .Field("waitPlayDuration", &GameConfig::waitPlayDuration)
      .Field("itemScaleDelay", &GameConfig::itemScaleDelay)
      .Field("itemScaleDuration", &GameConfig::itemScaleDuration)
      .Field("itemMoveDuration", &GameConfig::itemMoveDuration)
      .Field("itemRotateDuration", &GameConfig::itemRotateDuration)
      .Field("itemRotateChainDuration", &GameConfig::itemRotateChainDuration)
      .Field("itemReturnPoolDuration", &GameConfig::itemReturnPoolDuration)
      .Field("itemShuffleDuration", &GameConfig::itemShuffleDuration)
      .Field("itemShuffleChainDuration", &GameConfig::itemShuffleChainDuration)
      .Field("itemScaleInBox", &GameConfig::itemScaleInBox)
      .Field("itemScaleY", &GameConfig::itemScaleY)
      .Field("itemClickScaleOffset", &GameConfig::itemClickScaleOffset)
      .Field("maxStarAnimAmount", &GameConfig::maxStarAnimAmount)
      .Field("starAnimSpeed", &GameConfig::starAnimSpeed)
      .Field("starAnimSpace", &GameConfig::starAnimSpace)
      .Field("starBoostDuration_1to5", &GameConfig::starBoostDuration_1to5)
      .Field("starBoostDuration_6to10", &GameConfig::starBoostDuration_6to10)
      .Field("starBoostDuration_11to15", &GameConfig::starBoostDuration_11to15)
      .Field("starBoostDuration_16to99", &GameConfig::starBoostDuration_16to99)
      .Field("starBoostDuration_99toInf", &GameConfig::starBoostDuration_99toInf)
      .Field("resetStarBoostDuration", &GameConfig::resetStarBoostDuration)
      .Field("bonusTime", &GameConfig::bonusTime)
      .Field("freezeDuration", &GameConfig::freezeDuration)
      .Field("needleDuration", &GameConfig::needleDuration)
      .Field("timeUpCost", &GameConfig::timeUpCost)
      .Field("outOfBoxCost", &GameConfig::outOfBoxCost)
      .Field("throwOutCost", &GameConfig::throwOutCost)
      .Field("refillLifeCost", &GameConfig::refillLifeCost)
      .Field("magnetShopCost", &GameConfig::magnetShopCost)
      .Field("clockShopCost", &GameConfig::clockShopCost)
      .Field("hintShopCost", &GameConfig::hintShopCost)
      .Field("freezeShopCost", &GameConfig::freezeShopCost)
      .Field("throwOutShopCost", &GameConfig::throwOutShopCost)
      .Field("shuffleShopCost", &GameConfig::shuffleShopCost)
      .Field("magnetShopAmount", &GameConfig::magnetShopAmount)
      .Field("clockShopAmount", &GameConfig::clockShopAmount)
      .Field("hintShopAmount", &GameConfig::hintShopAmount)
      .Field("freezeShopAmount", &GameConfig::freezeShopAmount)
      .Field("throwOutShopAmount", &GameConfig::throwOutShopAmount)
      .Field("shuffleShopAmount", &GameConfig::shuffleShopAmount)
      .Field("startLevelRepeat", &GameConfig::startLevelRepeat)
      .Field("levelReset", &GameConfig::levelReset)
      .Field("levelChestStamp", &GameConfig::levelChestStamp)
      .Field("levelChestCoin", &GameConfig::levelChestCoin)
      .Field("levelChestBossterAmount", &GameConfig::levelChestBossterAmount)
      .Field("starChestAmount", &GameConfig::starChestAmount)
      .Field("starChestCoin", &GameConfig::starChestCoin)
      .Field("starChestBossterAmount", &GameConfig::starChestBossterAmount)
      .Field("hintUnlockLevel", &GameConfig::hintUnlockLevel)
      .Field("freezeUnlockLevel", &GameConfig::freezeUnlockLevel)
      .Field("throwOutUnlockLevel", &GameConfig::throwOutUnlockLevel)
      .Field("shuffleUnlockLevel", &GameConfig::shuffleUnlockLevel)
      .Field("magnetUnlockLevel", &GameConfig::magnetUnlockLevel)
      .Field("clockUnlockLevel", &GameConfig::clockUnlockLevel)
      .Field("missionPassUnlockLevel", &GameConfig::missionPassUnlockLevel)
      .Field("dailyPuzzleUnlockLevel", &GameConfig::dailyPuzzleUnlockLevel)
      .Field("isShopActive", &GameConfig::isShopActive)
      .Field("winDecorAmount", &GameConfig::winDecorAmount)
      .Field("winCoinAmount", &GameConfig::winCoinAmount)
      .Field("outLineWidth", &GameConfig::outLineWidth)
      .Field("hideLineDuration", &GameConfig::hideLineDuration)
      .Field("lightningDuration", &GameConfig::lightningDuration)
      .Field("lightningWaitDuration", &GameConfig::lightningWaitDuration)
      .Field("interAdsLevel", &GameConfig::interAdsLevel)
      .Field("numMatchShowAds", &GameConfig::numMatchShowAds)
      .Field("interAdsTime", &GameConfig::interAdsTime)
      .Field("numMatchRealyEnd", &GameConfig::numMatchRealyEnd)
      .Field("leaderboardCoinReward", &GameConfig::leaderboardCoinReward)
      .Field("dailyPuzzleWinCoins", &GameConfig::dailyPuzzleWinCoins)
      .Field("dailyPuzzleWins3Coins", &GameConfig::dailyPuzzleWins3Coins)
      .Field("dailyPuzzleWins10Coins", &GameConfig::dailyPuzzleWins10Coins)
      .Field("dailyPuzzleWins30Coins", &GameConfig::dailyPuzzleWins30Coins)
      .Field("threshHoldCont", &GameConfig::threshHoldCont)
      .Field("collectDelay", &GameConfig::collectDelay)
      .Field("showSpecialOfferCount", &GameConfig::showSpecialOfferCount)
      .Field("loadingDurForVip", &GameConfig::loadingDurForVip)
      .Field("adsPackagedItemBonus", &GameConfig::adsPackagedItemBonus)
      .Field("adsSize", &GameConfig::adsSize)
      .Field("gameLoseFlow", &GameConfig::gameLoseFlow);
}

// Compares the number stored in the record, not its place in the list, so the list may have gaps
// or be out of order. With levels 1, an empty entry, 3 and 3, asking for 3 returns the third entry
// and asking for 2 returns null. The result is a plain pointer into a record owned by the list:
// callers must not delete it, nor keep it beyond the config's own hold on the record.
LevelConfig* GameConfig::FindLevel(int level) const {
  // The record is tested before its level is read, so an empty shared pointer is passed over
  // instead of dereferenced.
  auto found =
      std::ranges::find_if(levelConfigs, [level](const auto& record) { return record && record->level == level; });
  // The end iterator has to be ruled out before found is dereferenced. The method is const, yet
  // the returned record is not, so a write through it would change the shared config for every
  // reader.
  return found == levelConfigs.end() ? nullptr : found->get();
}

// Takes a plain day number, whereas DailyPuzzleDefine holds a whole date, so a caller starting
// from that date has to derive the number first. If two records carry the same day, the later one
// is unreachable through this method.
DailyPuzzleConfig* GameConfig::FindDailyPuzzle(int day) const {
  auto found =
      std::ranges::find_if(dailyPuzzleConfigs, [day](const auto& record) { return record && record->day == day; });
  return found == dailyPuzzleConfigs.end() ? nullptr : found->get();
}

// tileID is an identifier and not an index: reordering tileConfigs does not change the result
// unless two records share an ID, in which case the one nearer the front is returned. An empty
// list gives null.
TileConfig* GameConfig::FindTile(int tileID) const {
  auto found =
      std::ranges::find_if(tileConfigs, [tileID](const auto& record) { return record && record->tileID == tileID; });
  return found == tileConfigs.end() ? nullptr : found->get();
}

}  // namespace game
