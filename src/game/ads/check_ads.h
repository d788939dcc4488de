#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/save/base_user_data.h"

namespace game {

// Switches the ad formats off once the player has bought ad removal; rewarded formats stay, so that a player
// without ads can still watch a video for a reward.
class CheckAds : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckAds>& type);

  void Start() override;
  void OnDestroy() override;

  void OnChanged(orvix::BaseUserData& data);
};

}  // namespace game
