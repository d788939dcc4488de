#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/assets/base_group_asset.h"
#include "framework/data/quests/quest_detail.h"
#include "framework/data/quests/quest_group_detail.h"

namespace orvix {

class LayerDetail;

// A quest's replacement reward under a content layer.
struct QuestLayer {
  static void Reflect(engine::TypeInfo<QuestLayer>& type);

  std::string name;
  std::int32_t questId = 0;
  std::shared_ptr<RewardDetail> reward;
};

// A quest group's replacement rewards under a content layer, one entry per quest in order.
struct QuestGroupLayer {
  static void Reflect(engine::TypeInfo<QuestGroupLayer>& type);

  // The entry of that quest, or null.
  std::shared_ptr<QuestLayer> FindQuest(int questId) const;

  std::string name;
  std::int32_t groupId = 0;
  std::vector<std::shared_ptr<QuestLayer>> quests;
};

// The catalogue of quests in their groups.
class QuestAsset : public BaseGroupAsset<QuestAsset, QuestDetail, QuestGroupDetail> {
 public:
  static void Reflect(engine::TypeInfo<QuestAsset>& type);

  int GetGroupId(const QuestDetail& data) const override { return data.groupId; }
  std::vector<std::shared_ptr<QuestDetail>> Quests() const { return Datas(); }

  std::shared_ptr<LayerDetail> GetActiveLayer() const;
  std::shared_ptr<LayerDetail> GetLayerById(int layerId) const;
  // The layer's entry for the group; null when layers are off or the layer does not list the group.
  std::shared_ptr<QuestGroupLayer> GetQuestGroupLayer(int layerId, int groupId) const;

  std::int32_t layerGroupId = -1;
  bool layerEnabled = false;
};

}  // namespace orvix
