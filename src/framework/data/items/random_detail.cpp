#include "framework/data/items/random_detail.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/items/item_hooks.h"
#include "framework/foundation/collections/list_queries.h"

namespace orvix {
namespace {

std::shared_ptr<RandomDetail> FindTable(int id) {
  ItemAsset* asset = ItemAsset::Ins();
  return asset ? asset->FindRandomDetail(id) : nullptr;
}

}  // namespace

void RandomContentDetail::Reflect(engine::TypeInfo<RandomContentDetail>& type) {
  type.Field("itemDefinitionId", &RandomContentDetail::itemDefinitionId)
      .Field("contentId", &RandomContentDetail::contentId)
      .Field("type", &RandomContentDetail::type)
      .Field("stats", &RandomContentDetail::stats)
      .Field("weight", &RandomContentDetail::weight)
      .Field("probability", &RandomContentDetail::probability);
}

std::shared_ptr<ItemDetail> RandomContentDetail::Item() const {
  ItemAsset* asset = ItemAsset::Ins();
  return asset ? asset->Find(contentId) : nullptr;
}

void RandomDetail::Reflect(engine::TypeInfo<RandomDetail>& type) {
  type.Base<BaseData>()
      .Field("displayName", &RandomDetail::displayName)
      .Field("icon", &RandomDetail::icon)
      .Field("randoms", &RandomDetail::randoms);
}

std::shared_ptr<RandomContentDetail> RandomDetail::DoRandom() const {
  return DoRandom([](float total) { return engine::random::Range(0.f, total); });
}

std::shared_ptr<RandomContentDetail> RandomDetail::DoRandom(const WeightDraw& draw) const {
  std::vector<const RandomDetail*> path;
  return Draw(draw, path);
}

std::vector<std::shared_ptr<RandomContentDetail>> RandomDetail::Candidates() const {
  std::vector<std::shared_ptr<RandomContentDetail>> candidates;
  for (const auto& entry : randoms) {
    if (!entry) continue;
    if (entry->type == RandomContentType::SubRandom || HoldsUnlockedItem(entry->contentId)) {
      candidates.push_back(entry);
    }
  }
  return candidates;
}

std::shared_ptr<RandomContentDetail> RandomDetail::Draw(const WeightDraw& draw,
                                                        std::vector<const RandomDetail*>& path) const {
  std::vector<std::shared_ptr<RandomContentDetail>> candidates = Candidates();
  if (candidates.empty()) return nullptr;
  ListExt::SortAsc(candidates, [](const auto& entry) { return entry->weight; });
  std::int64_t total = 0;
  for (const auto& entry : candidates) total += entry->weight;
  float r = draw(static_cast<float>(std::max<std::int64_t>(total, 0)));
  // r equal to the total, or all weights 0, leaves the lightest entry.
  std::shared_ptr<RandomContentDetail> chosen = candidates.front();
  float sum = 0;
  for (const auto& entry : candidates) {
    sum += static_cast<float>(entry->weight);
    if (r < sum) {
      chosen = entry;
      break;
    }
  }
  if (chosen->type == RandomContentType::Item) return chosen;

  path.push_back(this);
  std::shared_ptr<RandomDetail> table = FindTable(chosen->contentId);
  if (!table) {
    engine::LogError("Random table {} ({}) draws from table {}, which does not exist", id, name, chosen->contentId);
    return nullptr;
  }
  if (std::ranges::find(path, table.get()) != path.end()) {
    engine::LogError("Random table {} ({}) leads back to table {} ({})", id, name, table->id, table->name);
    return nullptr;
  }
  return table->Draw(draw, path);
}

}  // namespace orvix
