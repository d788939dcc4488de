/*
 * Forwards layer queries to callbacks held in one process-wide record, which SetLayerLookup
 * replaces as a whole. Each query tests its own callback first, because calling an empty
 * std::function throws; an uninstalled one gives null or an empty list.
 */
#include "framework/data/definitions/layer_lookup.h"

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

LayerLookup& Lookup() {
  static engine::ProcessState<LayerLookup> lookup;
  return lookup.Get();
}

}  // namespace

void SetLayerLookup(LayerLookup lookup) { Lookup() = std::move(lookup); }

std::shared_ptr<LayerDetail> ActiveLayer(int statId) {
  return Lookup().activeLayer ? Lookup().activeLayer(statId) : nullptr;
}

std::shared_ptr<LayerDetail> FindLayer(int groupId, int layerId) {
  return Lookup().findLayer ? Lookup().findLayer(groupId, layerId) : nullptr;
}

std::vector<std::shared_ptr<ShopLayer>> ShopsOf(const LayerDetail& layer) {
  return Lookup().shopsOf ? Lookup().shopsOf(layer) : std::vector<std::shared_ptr<ShopLayer>>{};
}

}  // namespace orvix
