#include "framework/data/quests/quest_asset.h"

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

QuestAsset::LayerEntries& Entries() {
  static engine::ProcessState<QuestAsset::LayerEntries> entries;
  return entries.Get();
}

}  // namespace

void QuestLayer::Reflect(engine::TypeInfo<QuestLayer>& type) {
  type.Field("name", &QuestLayer::name).Field("questId", &QuestLayer::questId).Field("reward", &QuestLayer::reward);
}

void QuestGroupLayer::Reflect(engine::TypeInfo<QuestGroupLayer>& type) {
  type.Field("name", &QuestGroupLayer::name)
      .Field("groupId", &QuestGroupLayer::groupId)
      .Field("quests", &QuestGroupLayer::quests);
}

std::shared_ptr<QuestLayer> QuestGroupLayer::FindQuest(int questId) const {
  for (const auto& quest : quests) {
    if (quest && quest->questId == questId) return quest;
  }
  return nullptr;
}

void QuestAsset::Reflect(engine::TypeInfo<QuestAsset>& type) {
  ReflectGroups(type);
  type.Field("layerGroupId", &QuestAsset::layerGroupId).Field("layerEnabled", &QuestAsset::layerEnabled);
}

void QuestAsset::SetLayerEntries(LayerEntries entries) { Entries() = std::move(entries); }

std::shared_ptr<LayerDetail> QuestAsset::GetActiveLayer() const {
  return layerEnabled ? ActiveLayer(layerGroupId) : nullptr;
}

std::shared_ptr<LayerDetail> QuestAsset::GetLayerById(int layerId) const {
  if (!layerEnabled || layerGroupId == -1) return nullptr;
  return FindLayer(layerGroupId, layerId);
}

std::shared_ptr<QuestGroupLayer> QuestAsset::GetQuestGroupLayer(int layerId, int groupId) const {
  std::shared_ptr<LayerDetail> layer = GetLayerById(layerId);
  if (!layer || !layerEnabled || !Entries()) return nullptr;
  for (const auto& entry : Entries()(*layer)) {
    if (entry && entry->groupId == groupId) return entry;
  }
  return nullptr;
}

}  // namespace orvix
