#pragma once

#include <memory>
#include <vector>

#include "framework/data/assets/base_group_asset.h"
#include "framework/data/layers/layer_detail.h"

namespace orvix {

// The content layers, grouped by the user stat that selects them.
class LayerAsset : public BaseGroupAsset<LayerAsset, LayerDetail, LayerGroup> {
 public:
  static constexpr const char* kStatMissing = "Stat is null";

  static void Reflect(engine::TypeInfo<LayerAsset>& type);

  int GetGroupId(const LayerDetail& data) const override { return data.groupId; }
  std::vector<std::shared_ptr<LayerDetail>> Layers() const { return Datas(); }

  std::shared_ptr<LayerDetail> FindLayer(int groupId, int layerId);
  // The last layer of the group, in the group's order, whose requireValue is at most the value; no sorting.
  std::shared_ptr<LayerDetail> FindLayerByRequireValue(int groupId, int requireValue);

  // Both throw std::invalid_argument with kStatMissing for no stat, changing nothing.
  void CreateGroup(const StatDefinition* stat);
  // Takes the stat's group and its layers out.
  void DeleteGroup(const StatDefinition* stat);
};

}  // namespace orvix
