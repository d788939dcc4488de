#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/features/chest_detail.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

class LayerDetail;
struct ChestLayer;

// Every chest, and whether the active content layer may replace their contents.
class ChestAsset : public SingletonAsset<ChestAsset> {
 public:
  static void Reflect(engine::TypeInfo<ChestAsset>& type);

  std::shared_ptr<ChestDetail> Find(int id) const;
  // Null unless layers are on and a layer group is named.
  std::shared_ptr<LayerDetail> GetActiveLayer() const;
  // The layer's entry for the chest; null without a layer or when the chest does not take layers.
  std::shared_ptr<ChestLayer> GetChestLayer(const std::shared_ptr<LayerDetail>& layer,
                                            const ChestDetail& chestDetail) const;
  // The active layer's content for the chest when it has one, else the chest's own.
  std::shared_ptr<ChestContent> GetActualChestContent(const ChestDetail& chestDetail) const;

  bool layerEnabled = false;
  // The stat id of the layer group, -1 for none.
  std::int32_t layerGroupId = -1;
  std::vector<std::shared_ptr<ChestDetail>> chests;
};

}  // namespace orvix
