/*
 * Extends the base reward cell so that a stat reward can show its name or its amount, but not
 * both.
 */
#include "game/ui/widgets/ui_reward_ext.h"

#include <string>

#include "engine/scene/scene_object.h"

namespace game {

void UIRewardExt::Reflect(engine::TypeInfo<UIRewardExt>& type) {
  type.Base<orvix::UIReward>().Field("nameOrAmountStatOnly", &UIRewardExt::nameOrAmountStatOnly);
}

void UIRewardExt::SetData(orvix::RewardObject reward) {
  // The base fills the cell first, so the visibility chosen below has the last word.
  UIReward::SetData(reward);
  if (!nameText || !nameOrAmountStatOnly || reward.type != orvix::RewardType::Stat) return;
  const bool named = !reward.DisplayName().empty();
  nameText->Owner().SetActive(named);
  if (amountText) amountText->Owner().SetActive(!named);
}

}  // namespace game
