#pragma once

#include <memory>
#include <vector>

namespace orvix {

class LayerDetail;

// How a feature asset follows the content layers: two authored fields, its switch and the layer group it reads.
// With the switch off or no group named, the asset has no layer and keeps its own entries.
std::shared_ptr<LayerDetail> ActiveLayerOf(bool layerEnabled, int layerGroupId);
// The layer of that id in the asset's group, or null.
std::shared_ptr<LayerDetail> LayerOf(bool layerEnabled, int layerGroupId, int layerId);

// A layer's entry for one record: the first whose key field holds the record's id, or null.
template <typename Entry, typename Key>
std::shared_ptr<Entry> EntryFor(const std::vector<std::shared_ptr<Entry>>& entries, Key Entry::* key, int id) {
  for (const auto& entry : entries) {
    if (entry && (*entry).*key == id) return entry;
  }
  return nullptr;
}

}  // namespace orvix
