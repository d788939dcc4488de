/*
 * Declares the state of one list row bound to a shared PointReward: the unlocked and canClaimed
 * flags, the handles to its text, nodes and button, and a callback for claiming.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/data/quests/quest_group_detail.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// One reward of the wheel's points track: locked until its points are reached, then claimable once.
class UISpinPointReward : public BaseUIData<std::shared_ptr<PointReward>> {
 public:
  static void Reflect(engine::TypeInfo<UISpinPointReward>& type);

  void Start() override;
  void SetData(std::shared_ptr<PointReward> reward) override;

  void SetUnlocked(bool value);
  void SetCanClaim(bool value);
  const std::shared_ptr<PointReward>& Reward() const { return reward_; }
  bool Unlocked() const { return unlocked; }
  bool CanClaimed() const { return canClaimed; }

  engine::Handle<engine::Text> pointText;
  engine::Handle<engine::SceneObject> lockNode;
  engine::Handle<engine::SceneObject> canClaimNode;
  engine::Handle<engine::SceneObject> claimedNode;
  engine::Handle<engine::Button> button;
  // Takes the row itself, so one handler can serve several rows and read the reward through
  // Reward(). Calling it while empty throws std::bad_function_call, so test it first.
  std::function<void(UISpinPointReward&)> onClaimed;
  bool unlocked = false;
  bool canClaimed = false;

 private:
  void UpdateUI();

  std::shared_ptr<PointReward> reward_;
};

}  // namespace orvix
