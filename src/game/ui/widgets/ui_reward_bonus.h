#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/panels/rewards/ui_reward_detail.h"
#include "game/level/config/meta_records.h"

namespace game {

// Shows one of the tuning's named bonus bundles.
class UIRewardBonus : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIRewardBonus>& type);

  void OnCreate() override;
  void OnEnable() override;

  // The first bonus record of that name; null when none.
  static BonusConfig* GetBonusConfig(const std::string& name);

  RewardBonusType type = RewardBonusType::rating;
  engine::Handle<orvix::UIRewardDetail> uiRewardDetail;
};

}  // namespace game
