#include "framework/data/layers/layer_asset.h"

#include <stdexcept>

namespace orvix {

void LayerAsset::Reflect(engine::TypeInfo<LayerAsset>& type) { ReflectGroups(type); }

std::shared_ptr<LayerDetail> LayerAsset::FindLayer(int groupId, int layerId) {
  for (const auto& layer : *GetOrCreate(groupId)) {
    if (layer && layer->id == layerId) return layer;
  }
  return nullptr;
}

std::shared_ptr<LayerDetail> LayerAsset::FindLayerByRequireValue(int groupId, int requireValue) {
  std::shared_ptr<LayerDetail> reached;
  for (const auto& layer : *GetOrCreate(groupId)) {
    if (layer && layer->requireValue <= requireValue) reached = layer;
  }
  return reached;
}

void LayerAsset::CreateGroup(const StatDefinition* stat) {
  if (!stat) throw std::invalid_argument(kStatMissing);
  AddGroup(std::make_shared<LayerGroup>(*stat));
}

void LayerAsset::DeleteGroup(const StatDefinition* stat) {
  if (!stat) throw std::invalid_argument(kStatMissing);
  RemoveGroup(stat->id);
}

}  // namespace orvix
