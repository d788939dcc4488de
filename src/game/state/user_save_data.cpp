/*
 * Keeps the player's local save record complete and turns game events into changes of it. A new
 * record gets its start values in OnInit, while a stored one goes through OnLoad, which fills gaps
 * and rebuilds tile pools whose size no longer fits. Methods such as EnterGame, AddStar and Track
 * change fields and then save by themselves. Levels and booster stocks live outside the record and
 * are reached through UserProperty and the currency facades.
 */
#include "game/state/user_save_data.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/data/save/local_data.h"
#include "framework/foundation/collections/list_edits.h"
#include "framework/startup/remote_config/remote_config.h"
#include "framework/tracking/tracking_manager.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/meta/fortune/ui_fortune_time.h"
#include "game/state/currency_facade.h"
#include "game/state/grow_time_handler.h"
#include "game/state/user_property.h"
#include "game/state/userdata_update_handler.h"

namespace game {

namespace {

// A deadline that has long passed, kept under the game timer id.
UserSaveData::Deadline NewDeadline(int timerId) {
  // Only the id is set. The default time is what makes a fresh deadline count as run out in
  // RunOut, so nothing starts ticking just because a record was made.
  auto deadline = std::make_shared<orvix::SynchronizableTime>();
  deadline->id = timerId;
  return deadline;
}

// A deadline that exists is left alone, so the time still left on it survives a load.
void CreateIfMissing(UserSaveData::Deadline& deadline, int timerId) {
  if (!deadline) deadline = NewDeadline(timerId);
}

// The overload for optional lists and maps: an empty but present one counts as there and is not
// replaced.
template <typename T>
void CreateIfMissing(std::optional<T>& value) {
  if (!value) value.emplace();
}

// The time of day is dropped so that two moments of one day compare equal in CheckFirstLoginInDay.
engine::DateTime Today() { return engine::time::Now().Date(); }

int TileCount() {
  GameConfig* config = GameConfig::Ins();
  return config ? static_cast<int>(config->tileConfigs.size()) : 0;
}

// The booster stock a new record starts with: raised to the start amount, never lowered, so that a stock the
// currency part already holds (restored from the cloud, say) survives a lost save record.
template <typename Facade>
void RaiseTo(const char* remoteKey) {
  // 3 is the fallback handed to the remote lookup. With a start of 3, a stock of 1 becomes 3 and a
  // stock of 5 stays 5.
  double start = orvix::RemoteConfig::GetInt(remoteKey, 3);
  if (Facade::Value() < start) Facade::SetValue(start);
}

// These texts go to the tracking calls. Any mode other than DailyPuzzle is reported as normal.
const char* ModeText(PlayMode mode) { return mode == PlayMode::DailyPuzzle ? "daily puzzle" : "normal"; }

}  // namespace

// The strings repeat the member names exactly, odd capitals included. A new field needs its own
// entry here before reflection can reach it.
void UserSaveData::Reflect(engine::TypeInfo<UserSaveData>& type) {
  type.Base<orvix::BaseUserData>()
      .Field("nextLevelChest", &UserSaveData::nextLevelChest)
      .Field("star", &UserSaveData::star)
      .Field("MPCur", &UserSaveData::MPCur)
      .Field("MPFreeCur", &UserSaveData::MPFreeCur)
      .Field("MPPremiumCur", &UserSaveData::MPPremiumCur)
      .Field("inGameOnExit", &UserSaveData::inGameOnExit)
      .Field("secondhealthProtect", &UserSaveData::secondhealthProtect)
      .Field("lastLogin", &UserSaveData::lastLogin)
      .Field("preFortuneStreak", &UserSaveData::preFortuneStreak)
      .Field("preFortuneFirstReward", &UserSaveData::preFortuneFirstReward)
      .Field("fortuneRewarded", &UserSaveData::fortuneRewarded)
      .Field("poolObjectReferenceInDex", &UserSaveData::poolObjectReferenceInDex)
      .Field("poolObjectReferenceDPInDex", &UserSaveData::poolObjectReferenceDPInDex)
      .Field("currentStageIndex", &UserSaveData::currentStageIndex)
      .Field("canPlayNextStage", &UserSaveData::canPlayNextStage)
      .Field("isCarRacing", &UserSaveData::isCarRacing)
      .Field("carRaceRefreshTime", &UserSaveData::carRaceRefreshTime)
      .Field("carRaceStartTime", &UserSaveData::carRaceStartTime)
      .Field("carRacePlayerDatas", &UserSaveData::carRacePlayerDatas)
      .Field("specialIAPLimits", &UserSaveData::specialIAPLimits)
      .Field("lvPlayTracking", &UserSaveData::lvPlayTracking)
      .Field("lvRestartTracking", &UserSaveData::lvRestartTracking)
      .Field("DPPlayTracking", &UserSaveData::DPPlayTracking)
      .Field("DPRestartTracking", &UserSaveData::DPRestartTracking)
      .Field("coinAdsRewardTime", &UserSaveData::coinAdsRewardTime)
      .Field("healthProtectTime", &UserSaveData::healthProtectTime)
      .Field("fortunePathTime", &UserSaveData::fortunePathTime)
      .Field("leaderboardTime", &UserSaveData::leaderboardTime)
      .Field("showSpecialOfferTime", &UserSaveData::showSpecialOfferTime)
      .Field("luckyBoxTime", &UserSaveData::luckyBoxTime)
      .Field("nextDayTime", &UserSaveData::nextDayTime)
      .Field("luckyBoxRewardedLs", &UserSaveData::luckyBoxRewardedLs)
      .Field("todayShop", &UserSaveData::todayShop)
      .Field("dailyPuzzleDays", &UserSaveData::dailyPuzzleDays)
      .Field("dailyPuzzleRewards", &UserSaveData::dailyPuzzleRewards);
}

// Hands out a bare pointer that the caller does not own. Test it for null before use, as
// UIFortuneTime::ResetWhenLose does.
UserSaveData* UserSaveData::Ins() { return orvix::LocalData::Get<UserSaveData>().get(); }

void UserSaveData::OnInit() {
  BaseUserData::OnInit();
  // Changes the currency stocks, not this record, so it doesn't depend on the fields set below.
  SetBootersAmount();
  star = 0;
  MPCur = 0;
  MPFreeCur = 0;
  MPPremiumCur = 0;
  GameConfig* config = GameConfig::Ins();
  // The first chest target is one full stamp, or 5 without a config. UpdateNextLevelChest then
  // adds a stamp each time: with a stamp of 10 the targets run 10, 20, 30.
  nextLevelChest = config ? config->levelChestStamp : 5;
  // Starting from today makes CheckFirstLoginInDay return 0 for the rest of the day on which the
  // record was made.
  lastLogin = Today();
  inGameOnExit = false;
  coinAdsRewardTime = NewDeadline(KeyTimeDefine::kCoinAdsReward);
  // Has to come before the UpdateTimeBySecond call below, which dereferences this deadline.
  healthProtectTime = NewDeadline(KeyTimeDefine::kHealthProtect);
  leaderboardTime = NewDeadline(KeyTimeDefine::kLeaderboard);
  showSpecialOfferTime = NewDeadline(KeyTimeDefine::kShowSpecialOffer);
  luckyBoxTime = NewDeadline(KeyTimeDefine::kLuckyBox);
  luckyBoxRewardedLs.emplace();
  specialIAPLimits.emplace();
  // The store writes a new record as soon as it is made, so the restart needs no save of its own here.
  healthProtectTime->UpdateTimeBySecond(GrowTimeHandler::TimerKey(KeyTimeDefine::kHealthProtect), 0);
  secondhealthProtect = 0;
  poolObjectReferenceInDex.reset();
  poolObjectReferenceDPInDex.reset();
  FillPool(poolObjectReferenceDPInDex);
  FillPool(poolObjectReferenceInDex);
  dailyPuzzleDays.emplace();
  dailyPuzzleRewards.emplace();
  lvPlayTracking.emplace();
  lvRestartTracking.emplace();
  DPPlayTracking.emplace();
  DPRestartTracking.emplace();
  InitFortuneData();
}

void UserSaveData::OnLoad() {
  BaseUserData::OnLoad();
  // Fills in a progress level that is still 0 from the player's level: level 12 gives 11. At level
  // 1 the result is 0 again, so the next load repeats the step with the same outcome.
  if (UserProperty::ProgressLevel() == orvix::StatValue(0)) {
    UserProperty::SetProgressLevel(UserProperty::Level().AsInt() - 1);
  }
  InitFortuneData();
  CreateIfMissing(coinAdsRewardTime, KeyTimeDefine::kCoinAdsReward);
  CreateIfMissing(healthProtectTime, KeyTimeDefine::kHealthProtect);
  CreateIfMissing(leaderboardTime, KeyTimeDefine::kLeaderboard);
  CreateIfMissing(showSpecialOfferTime, KeyTimeDefine::kShowSpecialOffer);
  CreateIfMissing(luckyBoxTime, KeyTimeDefine::kLuckyBox);
  int tiles = TileCount();
  // Only the sizes are compared. A saved pool of 40 ids against 42 configured tiles is rebuilt and
  // reshuffled, while an equal size keeps the saved order.
  if (!poolObjectReferenceInDex || static_cast<int>(poolObjectReferenceInDex->size()) != tiles) {
    FillPool(poolObjectReferenceInDex);
  }
  if (!poolObjectReferenceDPInDex || static_cast<int>(poolObjectReferenceDPInDex->size()) != tiles) {
    FillPool(poolObjectReferenceDPInDex);
  }
  CreateIfMissing(dailyPuzzleDays);
  CreateIfMissing(dailyPuzzleRewards);
  CreateIfMissing(specialIAPLimits);
  CreateIfMissing(lvPlayTracking);
  CreateIfMissing(lvRestartTracking);
  CreateIfMissing(DPPlayTracking);
  CreateIfMissing(DPRestartTracking);
  CreateIfMissing(luckyBoxRewardedLs);
  // Runs after the gaps are filled. If the offer deadline was missing, the new one counts as run
  // out, so the saved limits are emptied too.
  CheckSpecialIAPLimit();
  // Without the collector in the scene the pending stats wait for the next collection.
  if (UserdataUpdateHandler* collector = UserdataUpdateHandler::Ins()) collector->UpdateUserData(false, 0);
}

// Throws away the old contents first, so it can be called on a missing or a filled pool. Null tile
// entries are skipped, and without a config the pool ends up present but empty. Each call shuffles
// separately, which gives the normal and daily pools independent orders.
void UserSaveData::FillPool(IntList& pool) {
  pool.emplace();
  if (GameConfig* config = GameConfig::Ins()) {
    for (const auto& tile : config->tileConfigs) {
      if (tile) pool->push_back(tile->tileID);
    }
  }
  orvix::ListExt::Shuffle(*pool);
}

void UserSaveData::SetBootersAmount() {
  RaiseTo<ThrowOut>(RemoteDefine::kInitThrow);
  RaiseTo<Hint>(RemoteDefine::kInitHint);
  RaiseTo<Freeze>(RemoteDefine::kInitFreeze);
  RaiseTo<Shuffle>(RemoteDefine::kInitShuffle);
}

// Fills gaps only, so OnInit, OnLoad and InitFeatureData can all call it, and repeat it, without
// losing fortune progress.
void UserSaveData::InitFortuneData() {
  CreateIfMissing(fortunePathTime, KeyTimeDefine::kFortunePath);
  CreateIfMissing(fortuneRewarded);
  CreateIfMissing(preFortuneFirstReward);
  CreateIfMissing(preFortuneStreak);
}

void UserSaveData::InitFeatureData() { InitFortuneData(); }

// A missing deadline and one with exactly 0 seconds left both count as run out.
bool UserSaveData::RunOut(const Deadline& deadline) { return !deadline || deadline->DiffSeconds() <= 0; }

// Purchase limits last as long as the special offer: they are kept while its deadline is ahead and
// emptied once it has passed.
void UserSaveData::CheckSpecialIAPLimit() {
  if (RunOut(showSpecialOfferTime) && specialIAPLimits && !specialIAPLimits->empty()) specialIAPLimits->clear();
}

// Returns the whole days since the last recorded login and moves the record to today, so a second
// call on the same day gives 0. A last login on the 3rd checked on the 5th gives 2. If the clock
// now shows an earlier date, the count is negative and the stored date moves back.
int UserSaveData::CheckFirstLoginInDay() {
  engine::DateTime today = Today();
  engine::DateTime last = lastLogin.Date();
  if (last == today) return 0;
  auto days = static_cast<int>((today.Micros() - last.Micros()) / engine::DateTime::kMicrosPerDay);
  lastLogin = today;
  Save();
  return days;
}

// The mark is still set at this point only if EnterGame ran without a later EndGame, which is
// taken as a lost level. The reset calls EndGame, so calling this again does not reset the streak
// twice.
void UserSaveData::CheckCompleteGameWhenExit() {
  if (inGameOnExit) UIFortuneTime::ResetWhenLose();
}

void UserSaveData::EnterGame() {
  // Saved at once, so that the mark is already requested for storage if the game is closed in the
  // middle of the level.
  inGameOnExit = true;
  Save();
}

void UserSaveData::EndGame() {
  inGameOnExit = false;
  Save();
}

void UserSaveData::UpdateNextLevelChest() {
  GameConfig* config = GameConfig::Ins();
  nextLevelChest += config ? config->levelChestStamp : 0;
  Save();
}

void UserSaveData::AddStar(int amount) {
  // Stars above the threshold are dropped, not carried over: with a threshold of 10, 8 stars plus
  // 5 gives 10.
  star = std::min(star + amount, StarChestThreshold());
  Save();
}

// The remote value comes first and the config's amount is its fallback. With neither, the
// threshold is 0 and AddStar can't raise the count above 0.
int UserSaveData::StarChestThreshold() {
  const GameConfig* config = GameConfig::Ins();
  return orvix::RemoteConfig::GetInt(RemoteDefine::kStarChestThreshold, config ? config->starChestAmount : 0);
}

void UserSaveData::UpdateNextStarChest() {
  star = 0;
  Save();
}

// The month is not padded, so March 2024 gives "2024:3". Saved days and rewards are filed under
// this text; another format would no longer find the old entries.
std::string UserSaveData::MonthKey(engine::DateTime datetime) {
  return std::to_string(datetime.Year()) + ":" + std::to_string(datetime.Month());
}

// Does not check for duplicates: a day passed twice is stored twice, and DPGetDaysCompleted counts
// both.
void UserSaveData::DPCompleteDay(engine::DateTime datetime, int day) {
  CreateIfMissing(dailyPuzzleDays);
  (*dailyPuzzleDays)[MonthKey(datetime)].push_back(day);
  Save();
}

void UserSaveData::DPReceiveReward(engine::DateTime datetime, int reward) {
  CreateIfMissing(dailyPuzzleRewards);
  (*dailyPuzzleRewards)[MonthKey(datetime)].push_back(reward);
  Save();
}

namespace {

// Looks a month up without adding it, which lets the const queries below share it. Null stands for
// both a missing map and a month with no entries, and the queries read that as false or 0.
const std::vector<int>* MonthList(const UserSaveData::MonthMap& map, engine::DateTime datetime) {
  return map ? map->Find(UserSaveData::MonthKey(datetime)) : nullptr;
}

}  // namespace

bool UserSaveData::DPIsCompletedDay(engine::DateTime datetime, int day) const {
  const std::vector<int>* days = MonthList(dailyPuzzleDays, datetime);
  return days && std::ranges::find(*days, day) != days->end();
}

bool UserSaveData::DPIsReceiveReward(engine::DateTime datetime, int reward) const {
  const std::vector<int>* rewards = MonthList(dailyPuzzleRewards, datetime);
  return rewards && std::ranges::find(*rewards, reward) != rewards->end();
}

int UserSaveData::DPGetDaysCompleted(engine::DateTime datetime) const {
  const std::vector<int>* days = MonthList(dailyPuzzleDays, datetime);
  return days ? static_cast<int>(days->size()) : 0;
}

// Reorders the same ids in place. A missing pool stays missing, as only FillPool creates one.
void UserSaveData::ShufflePoolObjects(bool DPMode) {
  IntList& pool = DPMode ? poolObjectReferenceDPInDex : poolObjectReferenceInDex;
  if (pool) orvix::ListExt::Shuffle(*pool);
  Save();
}

void UserSaveData::Track(PlayMode mode, int level, bool restart) {
  bool daily = mode == PlayMode::DailyPuzzle;
  // A reference, not a copy: mode and restart pick one of four maps, and the count below has to
  // land in the record itself.
  IntMap& counts =
      restart ? (daily ? DPRestartTracking : lvRestartTracking) : (daily ? DPPlayTracking : lvPlayTracking);
  CreateIfMissing(counts);
  int& count = (*counts)[level];
  // Raised before it is reported, so the tracked number includes this attempt: the third restart
  // of a level reports 3.
  count += 1;
  if (restart) {
    orvix::tracking::TrackingManager::OnLevelRestart(level, ModeText(mode), count);
  } else {
    orvix::tracking::TrackingManager::OnLevelStart(level, ModeText(mode), count);
  }
  Save();
}

void UserSaveData::UserTrackingPlay(PlayMode mode, int level) { Track(mode, level, false); }

void UserSaveData::UserTrackingRestart(PlayMode mode, int level) { Track(mode, level, true); }

// A daily win reports the play count and then zeroes both daily counters, so the next play of that
// level reports 1 again. A normal win keeps its counters, and later replays go on counting.
void UserSaveData::UserTrackingWin(PlayMode mode, int level) {
  if (mode == PlayMode::DailyPuzzle) {
    CreateIfMissing(DPPlayTracking);
    CreateIfMissing(DPRestartTracking);
    const int* played = DPPlayTracking->Find(level);
    // Has to run before the counter is zeroed below, because played points at that same counter. A
    // level with no recorded play reports 0.
    orvix::tracking::TrackingManager::OnLevelEnd(level, ModeText(mode), played ? *played : 0, 0, true);
    (*DPPlayTracking)[level] = 0;
    (*DPRestartTracking)[level] = 0;
  } else {
    CreateIfMissing(lvPlayTracking);
    // A normal win with no recorded start is stored and reported as one play, where the daily
    // branch would report 0.
    if (!lvPlayTracking->Contains(level)) (*lvPlayTracking)[level] = 1;
    orvix::tracking::TrackingManager::OnLevelEnd(level, ModeText(mode), (*lvPlayTracking)[level], 0, true);
  }
  Save();
}

}  // namespace game
