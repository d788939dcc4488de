#pragma once

#include "engine/core/reflection.h"
#include "framework/ui/rewards/ui_base_reward_node.h"

namespace orvix {

// A free or premium reward of one season-pass level; its row sets its pictures.
class UIBattlePassReward : public UIBaseRewardNode {
 public:
  static void Reflect(engine::TypeInfo<UIBattlePassReward>& type) { type.Base<UIBaseRewardNode>(); }
};

}  // namespace orvix
