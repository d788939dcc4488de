#pragma once

#include <memory>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/rewards/reward_detail.h"

namespace app {

// The quests page's buttons: coins earned and spent and a chest opened through the player's own currencies and
// grants, so that whichever daily quests were drawn move the way play moves them.
class GalleryQuests : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryQuests>& type);

  void EarnCoins(int amount);
  // Nothing is spent that the player does not have.
  void SpendCoins(int amount);
  void OpenChest();

  // Granted by OpenChest: a bundle holding a chest.
  std::shared_ptr<orvix::RewardDetail> chest = orvix::NewRewardDetail();
};

void RegisterGalleryQuestsTypes();

}  // namespace app
