#include "framework/data/layers/layer_factory.h"

#include "framework/data/features/clone_records.h"

namespace orvix {

std::shared_ptr<QuestLayer> MakeQuestLayer(const QuestDetail& quest) {
  auto layer = std::make_shared<QuestLayer>();
  layer->name = quest.name;
  layer->questId = quest.id;
  layer->reward = CloneRecord(quest.reward);
  return layer;
}

std::shared_ptr<QuestGroupLayer> MakeQuestGroupLayer(const QuestGroupDetail& group,
                                                     const std::vector<std::shared_ptr<QuestDetail>>& quests) {
  auto layer = std::make_shared<QuestGroupLayer>();
  layer->name = group.name;
  layer->groupId = group.id;
  for (const auto& quest : quests) {
    if (quest) layer->quests.push_back(MakeQuestLayer(*quest));
  }
  return layer;
}

std::shared_ptr<ShopLayer> MakeShopLayer(const ShopDetail& shop,
                                         const std::vector<std::shared_ptr<ShopItemDetail>>& items) {
  auto layer = std::make_shared<ShopLayer>();
  layer->name = shop.name;
  layer->shopId = shop.id;
  layer->shopItems = CloneRecords(items);
  return layer;
}

std::shared_ptr<IAPPackageLayer> MakeIAPPackageLayer(const IAPPackage& package) {
  auto layer = std::make_shared<IAPPackageLayer>();
  layer->name = package.name;
  layer->iapPackageId = package.id;
  layer->rewards = CloneRecords(package.rewards);
  return layer;
}

std::shared_ptr<IAPPackageGroupLayer> MakeIAPPackageGroupLayer(
    const IAPPackageGroup& group, const std::vector<std::shared_ptr<IAPPackage>>& packages) {
  auto layer = std::make_shared<IAPPackageGroupLayer>();
  layer->name = group.name;
  layer->groupId = group.id;
  for (const auto& package : packages) {
    if (package) layer->packages.push_back(MakeIAPPackageLayer(*package));
  }
  return layer;
}

std::shared_ptr<OnlineRewardLayer> MakeOnlineRewardLayer(const OnlineRewardDetail& onlineReward) {
  auto layer = std::make_shared<OnlineRewardLayer>();
  layer->onlineRewardId = onlineReward.id;
  layer->rewards = CloneRecords(onlineReward.rewards);
  return layer;
}

}  // namespace orvix
