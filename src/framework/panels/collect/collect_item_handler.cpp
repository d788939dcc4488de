/*
 * Picks the requests of one item kind out of the shared item list and plays them as one batch,
 * while the chest-key handler sets only its kind and leaves playback to the base.
 */
#include "framework/panels/collect/collect_item_handler.h"

#include <memory>
#include <optional>
#include <vector>

#include "framework/panels/collect/collecting_manager.h"

namespace orvix {

void CollectItemHandler::Reflect(engine::TypeInfo<CollectItemHandler>& type) {
  type.Base<CollectHandler>().Field("itemType", &CollectItemHandler::itemType);
}

void CollectItemHandler::PlayAnim() {
  CollectingManager* registry = CollectingManager::Ins();
  if (!registry) return;
  std::optional<std::vector<std::shared_ptr<CollectItem>>> items = registry->FindItems(itemType, true);
  // DoPlay sounds the start effect and raises OnStart even for an empty batch, so it must not be
  // reached without items.
  if (!items || items->empty()) return;
  DoPlay(std::vector<std::shared_ptr<CollectRequest>>(items->begin(), items->end()));
}

void CollectChestKeyHandler::Reflect(engine::TypeInfo<CollectChestKeyHandler>& type) { type.Base<CollectHandler>(); }

}  // namespace orvix
