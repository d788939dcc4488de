#include "framework/data/layers/layer_records.h"

#include "framework/data/definitions/user_property_asset.h"
#include "framework/data/features/clone_records.h"
#include "framework/data/layers/layer_detail.h"

namespace orvix {

void ChestLayer::Reflect(engine::TypeInfo<ChestLayer>& type) {
  type.Base<Cloneable>().Field("chestId", &ChestLayer::chestId).Field("content", &ChestLayer::content);
}

ChestLayer::ChestLayer(const ChestDetail& chest)
    : chestId(chest.id), content(chest.content ? chest.content->Clone() : std::make_shared<ChestContent>()) {}

void BattlePassLevelLayer::Reflect(engine::TypeInfo<BattlePassLevelLayer>& type) {
  type.Base<Cloneable>()
      .Field("level", &BattlePassLevelLayer::level)
      .Field("reward", &BattlePassLevelLayer::reward)
      .Field("premiumReward", &BattlePassLevelLayer::premiumReward);
}

BattlePassLevelLayer::BattlePassLevelLayer(const BattlePassLevel& level)
    : level(level.level), reward(CloneRecord(level.reward)), premiumReward(CloneRecord(level.premiumReward)) {}

void LayerRewardList::Reflect(engine::TypeInfo<LayerRewardList>& type) {
  type.Base<Cloneable>().Field("layerId", &LayerRewardList::layerId).Field("rewards", &LayerRewardList::rewards);
}

void LayerRewardDetail::Reflect(engine::TypeInfo<LayerRewardDetail>& type) {
  type.Base<RewardDetail>().Field("layerId", &LayerRewardDetail::layerId);
}

void LayerGroup::Reflect(engine::TypeInfo<LayerGroup>& type) {
  type.Base<BaseData>()
      .Field("statId", &LayerGroup::statId)
      .Field("overrideQuest", &LayerGroup::overrideQuest)
      .Field("overrideOnlineReward", &LayerGroup::overrideOnlineReward)
      .Field("overrideChest", &LayerGroup::overrideChest)
      .Field("overrideShop", &LayerGroup::overrideShop)
      .Field("overrideIAPOffer", &LayerGroup::overrideIAPOffer)
      .Field("overrideBattlePass", &LayerGroup::overrideBattlePass)
      .Field("shopIds", &LayerGroup::shopIds)
      .Field("questGroupIds", &LayerGroup::questGroupIds)
      .Field("packageGroupIds", &LayerGroup::packageGroupIds);
}

LayerGroup::LayerGroup(const orvix::StatDefinition& stat) : statId(stat.id) {
  id = stat.id;
  name = stat.name;
}

std::shared_ptr<orvix::StatDefinition> LayerGroup::StatDefinition() const {
  if (!_stat) {
    if (UserPropertyAsset* properties = UserPropertyAsset::Ins()) _stat = properties->FindStat(statId);
  }
  return _stat;
}

void LayerDetail::Reflect(engine::TypeInfo<LayerDetail>& type) {
  type.Base<BaseData>()
      .Field("groupId", &LayerDetail::groupId)
      .Field("requireValue", &LayerDetail::requireValue)
      .Field("onlineRewardLinkedLayer", &LayerDetail::onlineRewardLinkedLayer)
      .Field("onlineRewards", &LayerDetail::onlineRewards)
      .Field("chests", &LayerDetail::chests)
      .Field("questGroups", &LayerDetail::questGroups)
      .Field("shops", &LayerDetail::shops)
      .Field("iapPackageGroups", &LayerDetail::iapPackageGroups)
      .Field("arenaLinkedLayer", &LayerDetail::arenaLinkedLayer)
      .Field("battlePassLevels", &LayerDetail::battlePassLevels);
}

}  // namespace orvix
