#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/data/progress/progress_detail.h"
#include "framework/data/progress/stat_progress_group_detail.h"

namespace orvix {

// The player's side of one progress track: the levels whose normal or premium reward may be claimed now, those
// already claimed, and whether the premium side is open. A level moves from claimable to claimed, never back.
class StatProgressGroup {
 public:
  static void Reflect(engine::TypeInfo<StatProgressGroup>& type);

  StatProgressGroup() = default;
  explicit StatProgressGroup(const StatProgressGroupDetail& detail) : id(detail.id) {}

  int Id() const { return id; }
  const std::vector<std::int32_t>& CanClaims() const { return canClaims; }
  const std::vector<std::int32_t>& Claimeds() const { return claimeds; }
  const std::vector<std::int32_t>& PremiumCanClaims() const { return premiumCanClaims; }
  const std::vector<std::int32_t>& PremiumClaimeds() const { return premiumClaimeds; }
  bool PaidPremium() const { return premiumUnlocked; }
  // Looked up on first use, again while the track is missing.
  std::shared_ptr<StatProgressGroupDetail> Detail();

  // For a level of this track: its normal reward, and its premium one when premium is open; true when either
  // became claimable.
  bool UpdateRewardCanClaim(const ProgressDetail& level);
  // True when the level's reward of that side holds something and is neither claimable nor claimed yet.
  bool UpdateRewardCanClaim(const ProgressDetail& level, bool premium);
  bool CanClaimReward(const ProgressDetail& level, bool premium) const;
  // Moves the level to the claimed list and grants its reward of that side once; false when it was not claimable.
  bool ClaimReward(const ProgressDetail& level, bool premium);
  // True when premium was still locked.
  bool UnlockPremium();
  void Reset();

  std::int32_t id = 0;
  bool premiumUnlocked = false;
  std::vector<std::int32_t> canClaims;
  std::vector<std::int32_t> claimeds;
  std::vector<std::int32_t> premiumCanClaims;
  std::vector<std::int32_t> premiumClaimeds;

 private:
  std::shared_ptr<StatProgressGroupDetail> _detail;
};

}  // namespace orvix
