/*
 * Runs the season pass as a chain of stat changes, claims and saves. A season check, local or from
 * the server, resets the pass through UpdateNewSeason; from then on OnRequireUpdated turns growth
 * of the requirement stat into experience and levels, and a completed level puts its number on a
 * waiting list that ClaimReward later takes it from. Progress and level claims end in onUpdated,
 * and the document writers listen to the events while cloud storage is on. lastValue must follow
 * the stat at load, sync and season start, or old stat points would count as new experience.
 */
#include "framework/player/arena/user_arena.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/data/features/arena_asset.h"
#include "framework/data/layers/layer_detail.h"
#include "framework/data/layers/layer_records.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/save/local_data.h"
#include "framework/online/arena/sync_arena.h"
#include "framework/online/cloud/user/user_document_sources.h"
#include "framework/player/document_writes.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/rewards/reward_consumer.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

constexpr const char* kArena = "Arena";

bool StoreRemoteData() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->StoreRemoteData();
}

bool ServerSeasons() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->SyncArena();
}

bool Contains(const std::vector<std::int32_t>& levels, std::int32_t level) {
  return std::ranges::find(levels, level) != levels.end();
}

// The search resumes behind the inserted text, so a value that holds the placeholder cannot loop
// forever. "Need {0}" with 50 becomes "Need 50".
std::string ReplaceAll(std::string text, std::string_view placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace

void UserArena::Reflect(engine::TypeInfo<UserArena>& type) {
  type.Base<RemotableUserData<remotedata::FirestoreUserData>>()
      .Field("season", &UserArena::season)
      .Field("nextSeasonTime", &UserArena::nextSeasonTime)
      .Field("leagueReward", &UserArena::leagueReward)
      .Field("layerId", &UserArena::layerId)
      .Field("paidPremium", &UserArena::paidPremium)
      .Field("level", &UserArena::level)
      .Field("exp", &UserArena::exp)
      .Field("claims", &UserArena::claims)
      .Field("premiumClaims", &UserArena::premiumClaims)
      .Method("ClaimReward", &UserArena::ClaimReward)
      .Method("ClaimFinalReward", &UserArena::ClaimFinalReward)
      .Method("ClaimLeagueReward", &UserArena::ClaimLeagueReward);
}

UserArena::~UserArena() {
  // The profile may outlive the part; its scopes must not call into a part that has gone.
  std::shared_ptr<UserData> profile = profile_.lock();
  if (!profile) return;
  profile->Unsubscribe(requireScope_, Handler::Bind(*this, &UserArena::OnRequireUpdated));
  profile->Unsubscribe(premiumScope_, Handler::Bind(*this, &UserArena::OnPremiumUpdated));
}

std::shared_ptr<UserArena> UserArena::Ins() { return LocalData::Get<UserArena>(); }

double UserArena::LastSeconds() const { return nextSeasonTime.SecondsSince(engine::time::Now()); }

std::int32_t UserArena::Require() const {
  ArenaAsset* asset = ArenaAsset::Ins();
  if (!asset) return 0;
  if (std::shared_ptr<BattlePassLevel> definition = asset->FindLevel(Level())) return definition->requireValue;
  // From the last level on, where no level is defined, the experience pays for the final reward again and again.
  if (IsMaxLevel()) return asset->finalLevel ? asset->finalLevel->requireValue : 0;
  return 0;
}

std::string UserArena::RequireDescription() const {
  ArenaAsset* asset = ArenaAsset::Ins();
  return asset ? ReplaceAll(asset->requireDescription, "{0}", std::to_string(Require())) : std::string();
}

// At or above, since each final reward raises the level by one: with a max level of 30, the level
// is 31 after the first and still counts as max.
bool UserArena::IsMaxLevel() const {
  ArenaAsset* asset = ArenaAsset::Ins();
  return asset && Level() >= asset->MaxLevel();
}

bool UserArena::CanClaimFinalReward() const {
  ArenaAsset* asset = ArenaAsset::Ins();
  return asset && asset->finalLevel && IsMaxLevel() && EXP() >= asset->finalLevel->requireValue;
}

engine::Task<> UserArena::UpdateSeason() { return RunSeasonCheck(Ins()); }

// Takes the part by value, so the coroutine keeps it alive while it waits for the server. A failed
// or empty answer leaves the season untouched.
engine::Task<> UserArena::RunSeasonCheck(std::shared_ptr<UserArena> self) {
  if (!self) co_return;
  if (!ServerSeasons()) {
    self->ApplyLocalSeason();
    co_return;
  }
  std::optional<ArenaInfo> info;
  try {
    info = co_await SyncArena::GetArena();
  } catch (const std::exception& error) {
    // The pass stays as it is until the next new-day login asks again.
    engine::LogWarning("UserArena: the season was not checked: {}", error.what());
    co_return;
  }
  if (!info) co_return;
  self->ApplyServerSeason(info->season, info->nextSeasonTime);
}

// Starts at most one season per check, however long the player was away. The end is counted from
// midnight: with a duration of 7, a season begun on the 10th at 15:00 ends as the 17th begins.
void UserArena::ApplyLocalSeason() {
  engine::DateTime now = engine::time::Now();
  if (nextSeasonTime > now) return;
  ArenaAsset* asset = ArenaAsset::Ins();
  season += 1;
  nextSeasonTime = now.Date().AddDays(asset ? asset->seasonDuration : 0);
  UpdateNewSeason();
}

// The same season number only moves the end. A different one closes the running season, so the
// league is read and the new number and end are stored before UpdateNewSeason, whose event writes
// them to the document. Coming from season 0 there is no ended season to reward.
void UserArena::ApplyServerSeason(std::int32_t serverSeason, engine::DateTime serverEnd) {
  if (serverSeason == season) {
    nextSeasonTime = serverEnd;
    return;
  }
  leagueReward.SetValue(season == 0 ? -1 : EndedSeasonLeague());
  season = serverSeason;
  nextSeasonTime = serverEnd;
  UpdateNewSeason();
}

std::int32_t UserArena::EndedSeasonLeague() const {
  ArenaAsset* asset = ArenaAsset::Ins();
  if (!asset) return -1;
  std::int32_t statValue = UserData::Stat(asset->leagueStatId).AsInt();
  std::shared_ptr<LeagueDetail> league = asset->FindLeagueByStatValue(statValue);
  if (!league) {
    engine::LogWarning("UserArena: no league has the stat value {}, so the ended season leaves no league reward",
                       statValue);
    return -1;
  }
  return league->league;
}

// Resets the pass to level 1 with no experience or claims, under the layer active now. The caches
// go because their rewards were chosen by the old layer.
void UserArena::UpdateNewSeason() {
  ArenaAsset* asset = ArenaAsset::Ins();
  std::shared_ptr<LayerDetail> layer = asset ? asset->GetActiveLayer() : nullptr;
  layerId = layer ? layer->id : -1;
  level.SetValue(1);
  exp.SetValue(0);
  claims.clear();
  premiumClaims.clear();
  paidPremium = false;
  // Matches the zero written to the stat below, so the handler sees a gain of 0.
  lastValue = 0;
  cachedRewards.clear();
  cachedPremiumRewards.clear();
  if (asset) {
    // Each notifies its scope, so both handlers run on the fresh season.
    UserData::SetStat(asset->premiumStatId, StatValue(0));
    UserData::SetStat(asset->requireStatId, StatValue(0));
  }
  DirtyAndNotify();
  onNewSeason.Raise();
}

// An entry of the season's layer replaces the level's own reward outright, even with null. The
// result is cached by level, null included, until the next season clears it.
std::shared_ptr<RewardDetail> UserArena::GetReward(const BattlePassLevel* battlePassLevel, bool premium) {
  if (!battlePassLevel) return nullptr;
  auto& cache = premium ? cachedPremiumRewards : cachedRewards;
  if (auto found = cache.find(battlePassLevel->level); found != cache.end()) return found->second;
  std::shared_ptr<RewardDetail> reward = premium ? battlePassLevel->premiumReward : battlePassLevel->reward;
  ArenaAsset* asset = ArenaAsset::Ins();
  std::shared_ptr<LayerDetail> layer = asset ? asset->GetLayerById(layerId) : nullptr;
  if (std::shared_ptr<BattlePassLevelLayer> entry =
          layer ? asset->GetLevelLayer(layer, battlePassLevel->level) : nullptr) {
    reward = premium ? entry->premiumReward : entry->reward;
  }
  cache[battlePassLevel->level] = reward;
  return reward;
}

bool UserArena::CanClaimReward(int claimLevel, bool premium) const {
  return Contains(premium ? premiumClaims : claims, claimLevel);
}

// The level leaves the waiting list before the grant, so a second call for it does nothing. A
// level without a reward is still taken off and saved.
void UserArena::ClaimReward(int claimLevel, bool premium) {
  std::vector<std::int32_t>& waiting = premium ? premiumClaims : claims;
  auto found = std::ranges::find(waiting, claimLevel);
  if (found == waiting.end()) return;
  waiting.erase(found);
  ArenaAsset* asset = ArenaAsset::Ins();
  std::shared_ptr<BattlePassLevel> definition = asset ? asset->FindLevel(claimLevel) : nullptr;
  if (std::shared_ptr<RewardDetail> reward = GetReward(definition.get(), premium)) {
    RewardConsumer::ConsumeReward(*reward, 1);
  }
  Claimed();
}

void UserArena::ClaimFinalReward() {
  if (!CanClaimFinalReward()) return;
  ArenaAsset* asset = ArenaAsset::Ins();
  if (asset->finalLevel->reward) RewardConsumer::ConsumeReward(*asset->finalLevel->reward, 1);
  exp.SetValue(0);
  level.SetValue(Level() + 1);
  Claimed();
}

void UserArena::ClaimLeagueReward() {
  if (!CanClaimLeagueReward()) return;
  ArenaAsset* asset = ArenaAsset::Ins();
  if (std::shared_ptr<LeagueDetail> league = asset ? asset->FindLeague(LeagueReward()) : nullptr) {
    // Cleared before the grant, so a call made during it finds nothing to claim. When the league
    // is not found, the value stays.
    leagueReward.SetValue(-1);
    if (league->reward) RewardConsumer::ConsumeReward(*league->reward, 1);
    onLeagueRewardClaimed.Raise();
  }
  // Written at once, as the grant is.
  SaveAndNotify();
}

void UserArena::AddCanClaim(int claimLevel, bool premium) {
  std::vector<std::int32_t>& waiting = premium ? premiumClaims : claims;
  if (!Contains(waiting, claimLevel)) waiting.push_back(claimLevel);
}

// An end of now makes the first local check start a season at once, as the end no longer lies
// ahead.
void UserArena::OnInit() {
  RemotableUserData::OnInit();
  nextSeasonTime = engine::time::Now();
}

void UserArena::OnLoad() {
  RemotableUserData::OnLoad();
  ArenaAsset* asset = ArenaAsset::Ins();
  // The stat's past total is the baseline, taken before the handlers are subscribed; without it
  // the first change would count that whole total as experience.
  if (asset) lastValue = UserData::Stat(asset->requireStatId).AsInt();
  SubscribeStats();
  // A document made for this player starts from the pass as it stands, claims and premium included.
  remotedata::NewUserDocumentSources().arena = [] {
    // Looked up on each call rather than captured, so the stored function never holds on to a part
    // that has gone.
    std::shared_ptr<UserArena> part = Ins();
    return part ? part->ToRemote() : remotedata::InitialRemoteArena();
  };
  if (!StoreRemoteData()) return;
  onUpdated.Add([this] { OnUpdated(); }, lifetime_);
  onNewSeason.Add([this] { OnNewSeason(); }, lifetime_);
  onLeagueRewardClaimed.Add([this] { OnLeagueRewardClaimed(); }, lifetime_);
}

void UserArena::SubscribeStats() {
  ArenaAsset* asset = ArenaAsset::Ins();
  std::shared_ptr<UserData> profile = UserData::Ins();
  if (!asset || !profile) return;
  profile_ = profile;
  requireScope_ = std::to_string(asset->requireStatId);
  premiumScope_ = std::to_string(asset->premiumStatId);
  profile->Subscribe(requireScope_, Handler::Bind(*this, &UserArena::OnRequireUpdated), true);
  profile->Subscribe(premiumScope_, Handler::Bind(*this, &UserArena::OnPremiumUpdated), true);
}

// Take level 1 with 30 experience, lastValue 500 and a stat of 720: the gain is 220 and the
// working sum 250. If levels 1, 2 and 3 need 100, 150 and 200 and the max level is 5, levels 1 and
// 2 are completed and listed as claims, and the pass stands at level 3 with 0 left. Level -1 means
// that no season has begun, so nothing counts.
void UserArena::OnRequireUpdated(BaseUserData&) {
  if (Level() == -1) return;
  ArenaAsset* asset = ArenaAsset::Ins();
  if (!asset) return;
  std::int32_t value = UserData::Stat(asset->requireStatId).AsInt();
  // Widened to 64 bits, as the difference of two 32-bit stats may not fit in 32. A fall of the
  // stat gives no gain, yet lastValue follows it down, so a later rise counts from there.
  std::int64_t gain = static_cast<std::int64_t>(value) - lastValue;
  lastValue = value;
  std::int64_t working = EXP() + std::max<std::int64_t>(gain, 0);
  std::int32_t workingLevel = Level();
  while (workingLevel < asset->MaxLevel()) {
    std::shared_ptr<BattlePassLevel> definition = asset->FindLevel(workingLevel);
    // A level the designer left out cannot be completed.
    if (!definition || working < definition->requireValue) break;
    AddCanClaim(workingLevel, false);
    if (paidPremium) AddCanClaim(workingLevel, true);
    working -= definition->requireValue;
    ++workingLevel;
  }
  level.SetValue(workingLevel);
  exp.SetValue(static_cast<std::int32_t>(std::min<std::int64_t>(working, INT32_MAX)));
  Changed();
}

// Levels completed before the purchase get their premium claims here; later ones get them in
// OnRequireUpdated. At level 4 this adds 1, 2 and 3. Once paidPremium is set, further calls do
// nothing until a new season clears it.
void UserArena::OnPremiumUpdated(BaseUserData&) {
  ArenaAsset* asset = ArenaAsset::Ins();
  if (!asset || paidPremium || UserData::Stat(asset->premiumStatId).AsInt() != 1) return;
  paidPremium = true;
  for (std::int32_t completed = 1; completed < Level(); ++completed) AddCanClaim(completed, true);
  Changed();
}

void UserArena::Changed() {
  DirtyAndNotify();
  onUpdated.Raise();
}

void UserArena::Claimed() {
  // Written at once, as the grant is: a reward paid out is never paid again after the process dies.
  SaveAndNotify();
  onUpdated.Raise();
}

remotedata::RemoteArena UserArena::ToRemote() const {
  remotedata::RemoteArena record;
  record.Season = season;
  record.LeagueClaim = LeagueReward();
  record.Premium = paidPremium;
  record.Level = Level();
  record.Exp = EXP();
  record.NextRefreshTime = remotedata::Timestamp(nextSeasonTime);
  record.Claims = claims;
  record.PremiumClaims = premiumClaims;
  return record;
}

void UserArena::OnNewSeason() {
  DocumentWrites writes(*this);
  if (!writes) return;
  // The season's first claims (a level that needs no experience) are in it from the start.
  remotedata::RemoteArena record = ToRemote();
  writes.Record().Arena = record;
  writes.Queue(kArena, record);
}

// Queues just the fields that progress and claims can change; season, league claim and refresh
// time are left as recorded. If there is no record yet, it is first filled from the whole pass.
void UserArena::OnUpdated() {
  DocumentWrites writes(*this);
  if (!writes) return;
  std::optional<remotedata::RemoteArena>& record = writes.Record().Arena;
  if (!record) record = ToRemote();
  record->Premium = paidPremium;
  record->Level = Level();
  record->Exp = EXP();
  record->Claims = claims;
  record->PremiumClaims = premiumClaims;
  writes.Queue(kArena, "Premium", record->Premium);
  writes.Queue(kArena, "Level", record->Level);
  writes.Queue(kArena, "Exp", record->Exp);
  writes.Queue(kArena, "Claims", *record->Claims);
  writes.Queue(kArena, "PremiumClaims", *record->PremiumClaims);
}

void UserArena::OnLeagueRewardClaimed() {
  DocumentWrites writes(*this);
  if (!writes) return;
  std::optional<remotedata::RemoteArena>& record = writes.Record().Arena;
  if (!record) record = ToRemote();
  record->LeagueClaim = LeagueReward();
  writes.Queue(kArena, "LeagueClaim", record->LeagueClaim);
}

void UserArena::OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData>) {}

// Takes the pass from the player's document. Without an arena record, season 0 and an end of now
// make the check that follows begin a fresh season.
void UserArena::OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  if (!remoteData->Arena) {
    nextSeasonTime = engine::time::Now();
    season = 0;
    UpdateSeason();
    return;
  }
  const remotedata::RemoteArena& record = *remoteData->Arena;
  paidPremium = record.Premium;
  season = record.Season;
  level.SetValue(record.Level);
  exp.SetValue(record.Exp);
  leagueReward.SetValue(record.LeagueClaim);
  claims = record.Claims.value_or(std::vector<std::int32_t>{});
  premiumClaims = record.PremiumClaims.value_or(std::vector<std::int32_t>{});
  ArenaAsset* asset = ArenaAsset::Ins();
  // Aligned with the stat, so the points behind the loaded experience are not added a second time.
  lastValue = asset ? UserData::Stat(asset->requireStatId).AsInt() : 0;
  // With server seasons the end comes from the season check instead.
  if (!ServerSeasons()) nextSeasonTime = record.NextRefreshTime.Local();
}

}  // namespace orvix
