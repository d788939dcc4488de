#pragma once

#include "engine/core/reflection.h"
#include "framework/panels/rewards/ui_reward.h"

namespace game {

// A reward cell that shows a stat reward either by its name or, when it has none, by its amount.
class UIRewardExt : public orvix::UIReward {
 public:
  static void Reflect(engine::TypeInfo<UIRewardExt>& type);

  using UIReward::SetData;
  void SetData(orvix::RewardObject reward) override;

  bool nameOrAmountStatOnly = false;
};

}  // namespace game
