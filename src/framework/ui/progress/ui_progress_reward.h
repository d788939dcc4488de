#pragma once

#include "engine/core/reflection.h"
#include "framework/ui/rewards/ui_base_reward_node.h"

namespace orvix {

// The reward node of a progress-track step; it has nothing of its own.
class UIProgressReward : public UIBaseRewardNode {
 public:
  static void Reflect(engine::TypeInfo<UIProgressReward>& type) { type.Base<UIBaseRewardNode>(); }
};

}  // namespace orvix
