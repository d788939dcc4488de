#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/rewards/reward_object.h"

namespace game {

// One reward line of a chest: its icon with a glow and its amount.
class UIChestRewardSlot : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIChestRewardSlot>& type);

  // The glow shows only once the slot has its reward.
  void OnCreate() override;

  void SetData(const orvix::RewardObject& rewardObject, int amount);
  // A stat reward shows its name, any other its amount.
  void SetData(const orvix::RewardObject& reward);
  // Bobs the icon up and down from where it is, after a moment.
  void MoveToY(float anchorPosY, float durtation);

  engine::Handle<engine::SceneObject> lightTf;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::RectTransform> iconRectt;
  engine::Handle<engine::Text> value;

 private:
  void ShowIcon(const orvix::RewardObject& reward);
};

}  // namespace game
