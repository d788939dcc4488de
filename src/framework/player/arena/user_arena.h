#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/date_time_field.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/foundation/protected/safe_int.h"
#include "framework/online/cloud/user/firestore_user_data.h"

namespace orvix {

struct BattlePassLevel;
class RewardDetail;
class UserData;

// The player's season pass: the season and its end, the pass level and the experience within it, the free and
// premium level rewards waiting to be claimed, whether this season's premium pass is paid, and the league reward
// left from the season before. Experience follows the pass asset's requirement stat, the premium pass its premium
// stat. Seasons come from the server when the build asks for it, else they are counted on the device. Mirrored to
// "Arena" of the player's document while cloud storage is on.
class UserArena : public RemotableUserData<remotedata::FirestoreUserData> {
 public:
  static void Reflect(engine::TypeInfo<UserArena>& type);

  UserArena() = default;
  ~UserArena() override;

  static std::shared_ptr<UserArena> Ins();

  std::int32_t Season() const { return season; }
  std::int32_t LeagueReward() const { return leagueReward.Value(); }
  std::int32_t Level() const { return level.Value(); }
  std::int32_t EXP() const { return exp.Value(); }
  bool PaidPremium() const { return paidPremium; }
  bool CanClaimLeagueReward() const { return LeagueReward() != -1; }
  // Seconds until the season ends; negative once it has.
  double LastSeconds() const;
  // The experience the current level needs; from the last level on, where no level is defined, the final level's.
  std::int32_t Require() const;
  std::string RequireDescription() const;
  bool IsMaxLevel() const;
  bool CanClaimFinalReward() const;
  bool HaveRewardCanClaim() const { return !claims.empty() || !premiumClaims.empty(); }

  // Starts the season check and returns at once.
  engine::Task<> UpdateSeason();
  void UpdateNewSeason();
  // The level's free or premium reward under the season's layer; null for a null level.
  std::shared_ptr<RewardDetail> GetReward(const BattlePassLevel* battlePassLevel, bool premium);
  bool CanClaimReward(int claimLevel, bool premium) const;
  void ClaimReward(int claimLevel, bool premium);
  void ClaimFinalReward();
  void ClaimLeagueReward();
  void AddCanClaim(int claimLevel, bool premium);

  void OnInit() override;
  void OnLoad() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  // Nothing: the first season writes the record.
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;

  // The handlers of the requirement and premium stats' scopes.
  void OnRequireUpdated(BaseUserData& profile);
  void OnPremiumUpdated(BaseUserData& profile);
  // The document writers, hooked at load while cloud storage is on.
  void OnNewSeason();
  void OnUpdated();
  void OnLeagueRewardClaimed();

  // The pass as the player's document keeps it.
  remotedata::RemoteArena ToRemote() const;

  std::int32_t season = 0;
  engine::DateTime nextSeasonTime;
  SafeInt leagueReward{-1};
  std::int32_t layerId = -1;
  bool paidPremium = false;
  SafeInt level{-1};
  SafeInt exp{0};
  std::vector<std::int32_t> claims;
  std::vector<std::int32_t> premiumClaims;

  // Not saved.
  std::map<std::int32_t, std::shared_ptr<RewardDetail>> cachedRewards;
  std::map<std::int32_t, std::shared_ptr<RewardDetail>> cachedPremiumRewards;
  std::int32_t lastValue = 0;
  engine::Event<> onNewSeason;
  engine::Event<> onUpdated;
  engine::Event<> onLeagueRewardClaimed;

 private:
  static engine::Task<> RunSeasonCheck(std::shared_ptr<UserArena> self);
  void ApplyServerSeason(std::int32_t serverSeason, engine::DateTime serverEnd);
  void ApplyLocalSeason();
  // The league reached in the season that ends, from the league stat; -1 when none.
  std::int32_t EndedSeasonLeague() const;
  void SubscribeStats();
  void Changed();
  void Claimed();

  std::weak_ptr<UserData> profile_;
  std::string requireScope_;
  std::string premiumScope_;
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace orvix
