#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/panels/online_rewards/ui_online_reward_controller.h"

namespace app {

// The gallery's online page: a click on the ladder's claimable row claims the player's current online reward.
class GalleryOnline : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryOnline>& type);

  void OnEnable() override;
  void OnDisable() override;

  void Claim();

  engine::Handle<orvix::UIOnlineRewardController> panel;
};

void RegisterGalleryOnlineTypes();

}  // namespace app
