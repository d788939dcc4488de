#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/reflection.h"

namespace orvix {

class OnlineRewardDetail;
class RewardDetail;

// One of today's online-time slots: the definition it belongs to, the bundle drawn for it today, and whether the
// player has taken it.
class OnlineReward {
 public:
  static void Reflect(engine::TypeInfo<OnlineReward>& type);

  OnlineReward() = default;
  // A slot as drawn, not yet claimed.
  OnlineReward(std::int32_t id, std::shared_ptr<RewardDetail> reward);
  virtual ~OnlineReward() = default;

  std::int32_t Id() const { return id; }
  std::int32_t RewardId() const { return rewardId; }
  bool Claimed() const { return claimed; }
  void SetClaimed(bool value) { claimed = value; }
  // Looked up in the asset on every read; null once the designer has removed the definition.
  std::shared_ptr<OnlineRewardDetail> Detail() const;

  // "15 Minutes"
  virtual std::string ToString() const;

  std::int32_t id = 0;
  std::int32_t rewardId = 0;
  bool claimed = false;
  // Not saved: set when the slot is drawn and looked up again at load.
  std::shared_ptr<RewardDetail> Reward;
};

}  // namespace orvix
