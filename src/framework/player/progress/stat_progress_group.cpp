/*
 * Keeps the claim state of one track as two pairs of level id lists, one pair for each side. An id
 * enters through UpdateRewardCanClaim, and ClaimReward accepts no level that is not in the
 * claimable list. The bool results tell the caller whether anything changed; saving, notifying and
 * raising events are left to it.
 */
#include "framework/player/progress/stat_progress_group.h"

#include <algorithm>

#include "framework/data/progress/stat_progress_asset.h"
#include "framework/player/rewards/reward_consumer.h"

namespace orvix {
namespace {

bool Holds(const std::vector<std::int32_t>& list, int levelId) {
  return std::ranges::find(list, levelId) != list.end();
}

}  // namespace

void StatProgressGroup::Reflect(engine::TypeInfo<StatProgressGroup>& type) {
  type.Field("id", &StatProgressGroup::id)
      .Field("premiumUnlocked", &StatProgressGroup::premiumUnlocked)
      .Field("canClaims", &StatProgressGroup::canClaims)
      .Field("claimeds", &StatProgressGroup::claimeds)
      .Field("premiumCanClaims", &StatProgressGroup::premiumCanClaims)
      .Field("premiumClaimeds", &StatProgressGroup::premiumClaimeds);
}

std::shared_ptr<StatProgressGroupDetail> StatProgressGroup::Detail() {
  if (!_detail) {
    StatProgressAsset* asset = StatProgressAsset::Ins();
    // Once found, the definition stays cached for the life of the object; Reset does not drop it.
    if (asset) _detail = asset->FindGroup(id);
  }
  return _detail;
}

bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& level) {
  std::shared_ptr<StatProgressGroupDetail> detail = Detail();
  if (!detail) return false;
  bool ofTrack =
      std::ranges::any_of(detail->progresses, [&level](const auto& own) { return own && own->id == level.id; });
  if (!ofTrack) return false;
  bool changed = UpdateRewardCanClaim(level, false);
  // The call stands before the || so that it runs even when the normal side has changed; the other
  // order would skip the premium reward.
  if (premiumUnlocked) changed = UpdateRewardCanClaim(level, true) || changed;
  return changed;
}

bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& level, bool premium) {
  const std::shared_ptr<RewardDetail>& reward = premium ? level.premiumReward : level.reward;
  if (!reward || reward->Rewards().empty()) return false;
  std::vector<std::int32_t>& claimable = premium ? premiumCanClaims : canClaims;
  const std::vector<std::int32_t>& claimed = premium ? premiumClaimeds : claimeds;
  // Testing both lists keeps an id unique and a claimed level claimed: with claimeds {3}, level 3
  // returns false and canClaims stays as it was.
  if (Holds(claimable, level.id) || Holds(claimed, level.id)) return false;
  claimable.push_back(level.id);
  return true;
}

bool StatProgressGroup::CanClaimReward(const ProgressDetail& level, bool premium) const {
  return Holds(premium ? premiumCanClaims : canClaims, level.id);
}

bool StatProgressGroup::ClaimReward(const ProgressDetail& level, bool premium) {
  std::vector<std::int32_t>& claimable = premium ? premiumCanClaims : canClaims;
  std::vector<std::int32_t>& claimed = premium ? premiumClaimeds : claimeds;
  if (Holds(claimed, level.id) || !Holds(claimable, level.id)) return false;
  // The move comes before the grant, so a second claim of this level made during the grant already
  // returns false.
  std::erase(claimable, level.id);
  claimed.push_back(level.id);
  const std::shared_ptr<RewardDetail>& reward = premium ? level.premiumReward : level.reward;
  if (reward) RewardConsumer::ConsumeReward(*reward, 1);
  return true;
}

// Makes no level claimable by itself; premium rewards of levels passed earlier need their own
// UpdateRewardCanClaim call.
bool StatProgressGroup::UnlockPremium() {
  bool wasLocked = !premiumUnlocked;
  premiumUnlocked = true;
  return wasLocked;
}

void StatProgressGroup::Reset() {
  premiumUnlocked = false;
  canClaims.clear();
  claimeds.clear();
  premiumCanClaims.clear();
  premiumClaimeds.clear();
}

}  // namespace orvix
