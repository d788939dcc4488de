#pragma once

#include <memory>
#include <vector>

#include "framework/data/layers/layer_detail.h"

namespace orvix {

// Layer entries made from the records they replace. Every bundle and shop item in them is a copy under a new id,
// so editing a layer never changes the base record.
std::shared_ptr<QuestLayer> MakeQuestLayer(const QuestDetail& quest);
std::shared_ptr<QuestGroupLayer> MakeQuestGroupLayer(const QuestGroupDetail& group,
                                                     const std::vector<std::shared_ptr<QuestDetail>>& quests);
std::shared_ptr<ShopLayer> MakeShopLayer(const ShopDetail& shop,
                                         const std::vector<std::shared_ptr<ShopItemDetail>>& items);
std::shared_ptr<IAPPackageLayer> MakeIAPPackageLayer(const IAPPackage& package);
std::shared_ptr<IAPPackageGroupLayer> MakeIAPPackageGroupLayer(
    const IAPPackageGroup& group, const std::vector<std::shared_ptr<IAPPackage>>& packages);
std::shared_ptr<OnlineRewardLayer> MakeOnlineRewardLayer(const OnlineRewardDetail& onlineReward);

}  // namespace orvix
