/*
 * Copies chest contents, finds chests by id and decides whether a chest gives its own content or
 * that of a layer. GetActualChestContent takes the active layer, asks GetChestLayer for the
 * chest's entry, and uses the chest's own content when either step gives null. The asset's
 * layerEnabled goes into the choice of the layer, while the flag of the same name on the chest is
 * tested in GetChestLayer.
 */
#include "framework/data/features/chest_asset.h"
#include "framework/data/features/chest_detail.h"
#include "framework/data/features/clone_records.h"
#include "framework/data/layers/feature_layers.h"
#include "framework/data/layers/layer_detail.h"
#include "framework/data/layers/layer_records.h"

namespace orvix {

void ChestContent::Reflect(engine::TypeInfo<ChestContent>& type) {
  type.Field("currencies", &ChestContent::currencies).Field("items", &ChestContent::items);
}

// Null rewards stay null in the copy, so both lists keep their length and positions.
std::shared_ptr<ChestContent> ChestContent::Clone() const {
  auto copy = std::make_shared<ChestContent>();
  copy->currencies = CloneRecords(currencies);
  copy->items = CloneRecords(items);
  return copy;
}

void ChestDetail::Reflect(engine::TypeInfo<ChestDetail>& type) {
  type.Base<BaseData>()
      .Field("displayName", &ChestDetail::displayName)
      .Field("icon", &ChestDetail::icon)
      .Field("keyIcon", &ChestDetail::keyIcon)
      .Field("content", &ChestDetail::content)
      .Field("layerEnabled", &ChestDetail::layerEnabled)
      .Field("trackingId", &ChestDetail::trackingId);
}

// The parameter has been moved from by the time the body runs, so the shown name must be read from
// this->name.
ChestDetail::ChestDetail(std::string name) : BaseData(std::move(name)) { displayName = this->name; }

void ChestAsset::Reflect(engine::TypeInfo<ChestAsset>& type) {
  type.Field("layerEnabled", &ChestAsset::layerEnabled)
      .Field("layerGroupId", &ChestAsset::layerGroupId)
      .Field("chests", &ChestAsset::chests);
}

std::shared_ptr<ChestDetail> ChestAsset::Find(int id) const {
  for (const auto& chest : chests) {
    if (chest && chest->id == id) return chest;
  }
  return nullptr;
}

std::shared_ptr<LayerDetail> ChestAsset::GetActiveLayer() const { return ActiveLayerOf(layerEnabled, layerGroupId); }

std::shared_ptr<ChestLayer> ChestAsset::GetChestLayer(const std::shared_ptr<LayerDetail>& layer,
                                                      const ChestDetail& chestDetail) const {
  // Only the chest's own flag is tested here; the asset's flag has no effect on a layer the caller
  // passes in.
  if (!layer || !chestDetail.layerEnabled) return nullptr;
  return EntryFor(layer->chests, &ChestLayer::chestId, chestDetail.id);
}

std::shared_ptr<ChestContent> ChestAsset::GetActualChestContent(const ChestDetail& chestDetail) const {
  if (std::shared_ptr<LayerDetail> layer = GetActiveLayer()) {
    if (std::shared_ptr<ChestLayer> entry = GetChestLayer(layer, chestDetail)) return entry->content;
  }
  // The record's own content is handed out, not a copy; Clone it before changing it for one use.
  return chestDetail.content;
}

}  // namespace orvix
