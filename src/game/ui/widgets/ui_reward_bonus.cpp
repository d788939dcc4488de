/*
 * Fills a reward view with the bonus record that belongs to the chosen type. On each enabling the
 * type becomes a name, the name is looked up in GameConfig, and the record's rewardDetail goes to
 * the view.
 */
#include "game/ui/widgets/ui_reward_bonus.h"

#include <memory>

#include "engine/core/field_codec.h"
#include "game/level/config/game_config.h"

namespace game {
namespace {

// These strings must equal the record names in bonusConfigs, or the lookup finds nothing.
const char* BonusName(RewardBonusType type) {
  switch (type) {
    case RewardBonusType::rating: return "rating";
    case RewardBonusType::firstrename: return "firstrename";
    case RewardBonusType::vip: return "vip";
  }
  return "";
}

}  // namespace

void UIRewardBonus::Reflect(engine::TypeInfo<UIRewardBonus>& type) {
  type.Base<engine::Component>()
      .Field("type", &UIRewardBonus::type)
      .Field("uiRewardDetail", &UIRewardBonus::uiRewardDetail);
}

// The config keeps ownership, so the pointer is good only while the record stays in bonusConfigs.
BonusConfig* UIRewardBonus::GetBonusConfig(const std::string& name) {
  GameConfig* config = GameConfig::Ins();
  if (!config) return nullptr;
  for (const std::shared_ptr<BonusConfig>& bonus : config->bonusConfigs) {
    if (bonus && bonus->name == name) return bonus.get();
  }
  return nullptr;
}

void UIRewardBonus::OnCreate() {
  // A view set through the field wins over one on the same object.
  if (!uiRewardDetail) uiRewardDetail = GetComponent<orvix::UIRewardDetail>();
}

void UIRewardBonus::OnEnable() {
  BonusConfig* bonus = GetBonusConfig(BonusName(type));
  if (bonus && uiRewardDetail) uiRewardDetail->SetData(bonus->rewardDetail);
}

}  // namespace game
