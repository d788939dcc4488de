/*
 * Fills a slot with a reward and can set its icon bobbing. Both SetData overloads go through
 * ShowIcon, which also lights the glow that OnCreate turned off; MoveToY is independent of them
 * and works on the icon's rect alone.
 */
#include "game/screens/results/ui_chest_reward_slot.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/value_tweens.h"

namespace game {
namespace {

constexpr float kBobDelay = 0.1f;

}  // namespace

void UIChestRewardSlot::Reflect(engine::TypeInfo<UIChestRewardSlot>& type) {
  type.Base<engine::Component>()
      .Field("lightTf", &UIChestRewardSlot::lightTf)
      .Field("icon", &UIChestRewardSlot::icon)
      .Field("iconRectt", &UIChestRewardSlot::iconRectt)
      .Field("value", &UIChestRewardSlot::value)
      .Method("MoveToY", &UIChestRewardSlot::MoveToY);
}

void UIChestRewardSlot::OnCreate() {
  if (lightTf) lightTf->SetActive(false);
}

void UIChestRewardSlot::ShowIcon(const orvix::RewardObject& reward) {
  if (icon) {
    icon->SetSprite(reward.Icon().name);
    icon->preserveAspect = true;
  }
  if (lightTf) lightTf->SetActive(true);
}

void UIChestRewardSlot::SetData(const orvix::RewardObject& rewardObject, int amount) {
  ShowIcon(rewardObject);
  if (value) value->SetText(std::to_string(amount));
}

void UIChestRewardSlot::SetData(const orvix::RewardObject& reward) {
  ShowIcon(reward);
  if (value) value->SetText(reward.type == orvix::RewardType::Stat ? reward.DisplayName() : reward.AmountString());
}

void UIChestRewardSlot::MoveToY(float anchorPosY, float durtation) {
  if (!iconRectt) return;
  engine::Handle<engine::RectTransform> rect = iconRectt;
  // anchorPosY is a distance, not a target: an icon at y 10 given 15 swings between 10 and 25.
  const float from = rect->AnchoredPosition().y;
  engine::tween::Float(
      [rect](float y) {
        // The tween has no end of its own, so each step checks that the rect still exists.
        if (!rect) return;
        // Read anew at each step, so that only y is driven and a change of x made elsewhere is
        // kept.
        glm::vec2 position = rect->AnchoredPosition();
        position.y = y;
        rect->SetAnchoredPosition(position);
      },
      from, from + anchorPosY, durtation)
      .SetEase(engine::Ease::Linear)
      .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo)
      .SetDelay(kBobDelay)
      .SetTarget(*rect);
}

}  // namespace game
