/*
 * Binds the quest catalogue to the reflection and finds the replacement rewards a layer holds for
 * it. A lookup narrows from the asset's switch and layer group to one layer, then to its entry for
 * a quest group; the caller then asks that entry for a single quest.
 */
#include "framework/data/quests/quest_asset.h"

#include "framework/data/layers/feature_layers.h"
#include "framework/data/layers/layer_detail.h"

namespace orvix {

void QuestLayer::Reflect(engine::TypeInfo<QuestLayer>& type) {
  type.Field("name", &QuestLayer::name).Field("questId", &QuestLayer::questId).Field("reward", &QuestLayer::reward);
}

void QuestGroupLayer::Reflect(engine::TypeInfo<QuestGroupLayer>& type) {
  type.Field("name", &QuestGroupLayer::name)
      .Field("groupId", &QuestGroupLayer::groupId)
      .Field("quests", &QuestGroupLayer::quests);
}

std::shared_ptr<QuestLayer> QuestGroupLayer::FindQuest(int questId) const {
  return EntryFor(quests, &QuestLayer::questId, questId);
}

void QuestAsset::Reflect(engine::TypeInfo<QuestAsset>& type) {
  ReflectGroups(type);
  type.Field("layerGroupId", &QuestAsset::layerGroupId).Field("layerEnabled", &QuestAsset::layerEnabled);
}

std::shared_ptr<LayerDetail> QuestAsset::GetActiveLayer() const { return ActiveLayerOf(layerEnabled, layerGroupId); }

std::shared_ptr<LayerDetail> QuestAsset::GetLayerById(int layerId) const {
  return LayerOf(layerEnabled, layerGroupId, layerId);
}

std::shared_ptr<QuestGroupLayer> QuestAsset::GetQuestGroupLayer(int layerId, int groupId) const {
  std::shared_ptr<LayerDetail> layer = GetLayerById(layerId);
  // The null test comes first because reading questGroups needs a layer; an unknown layer and an
  // unlisted group both give null.
  return layer ? EntryFor(layer->questGroups, &QuestGroupLayer::groupId, groupId) : nullptr;
}

}  // namespace orvix
