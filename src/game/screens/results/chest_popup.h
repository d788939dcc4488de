#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/tween/sequence.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/ui/popups/base_popup.h"
#include "game/screens/results/chest_contents.h"
#include "game/screens/results/chest_reward_type.h"

namespace game {

class UIChestRewardSlot;

// Opens a chest: it flies in and opens, its rewards fly one by one into their places and are booked as they land,
// and a tap collects. A caller's running sequence waits while it is open.
class ChestPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "Chest";

  static void Reflect(engine::TypeInfo<ChestPopup>& type);

  // The chest draws its own contents; coin: extra coins from the caller. An empty ss is no sequence.
  static ChestPopup* Show(ChestRewardType type, engine::Sequence ss, int coin);
  static ChestPopup* Show(ChestRewardType type, std::shared_ptr<orvix::RewardDetail> rewardDetail, engine::Sequence ss);
  static const char* TitleTerm(ChestRewardType type);
  static const char* ChestTrigger(ChestRewardType type);
  // Whether closing moves every pending reward into the currencies at once.
  static bool CollectsOnClose(ChestRewardType type);

  void Start() override;
  void OnShow() override;
  void OnWillHide() override;
  void OnHide() override;

  engine::Handle<engine::LocalizedText> chestName;
  float timeDelay = 0.3f;
  engine::Handle<engine::Animator> animatorChest;
  engine::Handle<engine::SceneObject> button;
  engine::Handle<engine::SceneObject> header;
  int coinEarn = 0;
  int starChestCoin = 0;
  int levelChestCoin = 0;
  ChestRewards currentRewards;
  engine::Handle<engine::SceneObject> rewardContainer;
  engine::Handle<engine::SceneObject> groupChest;
  std::vector<engine::Handle<engine::SceneObject>> rewardNodes;
  engine::Handle<UIChestRewardSlot> slot;
  engine::Handle<engine::Button> rewardButton;
  engine::Sequence sequence;
  ChestRewardType chestRewardType = ChestRewardType::STAR;
  std::shared_ptr<orvix::RewardDetail> rewardDetail;

 private:
  static ChestPopup* Open(ChestRewardType type, engine::Sequence ss);
  engine::Routine OpenChest();
  engine::Routine LandRewards();
  // Draws the contents the first time it is asked, at the opening or at a close that comes before it.
  void DrawRewards();
  void BookReward(std::size_t index);
  void FlySlot(std::size_t index);
  void Close();

  bool drawn_ = false;
  std::vector<bool> booked_;
};

}  // namespace game
