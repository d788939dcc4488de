#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite_info.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/panels/quests/ui_quest.h"

namespace game {

// The look of one day on a daily login quest row: the reward icons and amounts, a mystery chest for a day still to
// come, and the frame of a claimable, claimed or coming day. A claim closes every popup, so that the gains fly to
// their counters on the screen below.
class UIDailyLoginSlot : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIDailyLoginSlot>& type);

  void OnEnable() override;
  void OnDisable() override;

  void UpdateUI();
  void OnClaim(orvix::UIQuest& row);

  engine::Handle<orvix::UIQuest> uiQuest;
  engine::Handle<engine::Image> slotFrame;
  std::vector<engine::Handle<engine::Image>> icons;
  std::vector<engine::Handle<engine::Animator>> animatorReward;
  std::vector<engine::Handle<engine::Text>> listQty;
  engine::SpriteName canClaimSpr;
  engine::SpriteName claimedSpr;
  engine::SpriteName nextClaimSpr;
  // A day still to come shows the chest instead of its rewards.
  bool hide = false;
  engine::Handle<engine::Image> imgChest;
  engine::Handle<engine::Animator> chestAnimator;

 private:
  void ShowRewards(bool canClaim);
  void SetRewardAnimators(bool on);
};

}  // namespace game
