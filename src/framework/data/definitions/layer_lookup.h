#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace orvix {

// A content layer: the replacement content that feature assets take while a layer stat has reached it. Defined
// with the layer asset.
class LayerDetail;
struct ShopLayer;

// How feature assets reach the content layers. The layer module installs it; until then no layer is active or
// found, and features use their base content.
struct LayerLookup {
  // The active layer of the group kept by that stat, or null.
  std::function<std::shared_ptr<LayerDetail>(int statId)> activeLayer;
  // The layer of that id in that group, or null.
  std::function<std::shared_ptr<LayerDetail>(int groupId, int layerId)> findLayer;
  // A layer's replacement shops, in order.
  std::function<std::vector<std::shared_ptr<ShopLayer>>(const LayerDetail& layer)> shopsOf;
};

void SetLayerLookup(LayerLookup lookup);

std::shared_ptr<LayerDetail> ActiveLayer(int statId);
std::shared_ptr<LayerDetail> FindLayer(int groupId, int layerId);
std::vector<std::shared_ptr<ShopLayer>> ShopsOf(const LayerDetail& layer);

}  // namespace orvix
