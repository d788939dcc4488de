#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/base_data.h"
#include "framework/data/definitions/shop_records.h"
#include "framework/data/layers/layer_records.h"
#include "framework/data/navigation/online_reward_asset.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/data/quests/quest_asset.h"
#include "framework/data/schema/property_definitions.h"

namespace orvix {

// The layers of one user stat; its id is the stat's id. The override switches and id lists tell designers what
// the layers cover; the lookups do not read them.
class LayerGroup : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<LayerGroup>& type);

  LayerGroup() = default;
  explicit LayerGroup(const orvix::StatDefinition& stat);

  // Looked up in the user properties until found, then kept.
  std::shared_ptr<orvix::StatDefinition> StatDefinition() const;

  std::int32_t statId = 0;
  bool overrideQuest = false;
  bool overrideOnlineReward = false;
  bool overrideChest = false;
  bool overrideShop = false;
  bool overrideIAPOffer = false;
  bool overrideBattlePass = false;
  std::vector<std::int32_t> shopIds;
  std::vector<std::int32_t> questGroupIds;
  std::vector<std::int32_t> packageGroupIds;

 private:
  mutable std::shared_ptr<orvix::StatDefinition> _stat;
};

// One layer: from requireValue on, the features take their content for the records it lists from here.
class LayerDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<LayerDetail>& type);

  LayerDetail() = default;
  explicit LayerDetail(std::string name) : BaseData(std::move(name)) {}

  std::int32_t groupId = 0;
  std::int32_t requireValue = 0;
  // Authored; the online rewards take this layer's own entries.
  std::int32_t onlineRewardLinkedLayer = -1;
  std::vector<std::shared_ptr<OnlineRewardLayer>> onlineRewards;
  std::vector<std::shared_ptr<ChestLayer>> chests;
  std::vector<std::shared_ptr<QuestGroupLayer>> questGroups;
  std::vector<std::shared_ptr<ShopLayer>> shops;
  std::vector<std::shared_ptr<IAPPackageGroupLayer>> iapPackageGroups;
  // Another layer of the group whose season-pass levels apply instead; -1 for none.
  std::int32_t arenaLinkedLayer = -1;
  std::vector<std::shared_ptr<BattlePassLevelLayer>> battlePassLevels;
};

}  // namespace orvix
