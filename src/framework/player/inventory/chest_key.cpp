/*
 * Changes the key count of one chest and reports it through UserInventory. The events carry the
 * change that took effect after clamping, not the value asked for, and come after the new amount
 * is stored and the inventory is marked dirty.
 */
#include "framework/player/inventory/chest_key.h"

#include <algorithm>
#include <limits>
#include <string>

#include "framework/data/features/chest_asset.h"
#include "framework/player/inventory/user_inventory.h"

namespace orvix {

void ChestKey::Reflect(engine::TypeInfo<ChestKey>& type) {
  type.Field("chestId", &ChestKey::chestId).Field("amount", &ChestKey::amount);
}

std::shared_ptr<orvix::ChestDetail> ChestKey::ChestDetail() {
  if (!_chest) {
    ChestAsset* asset = ChestAsset::Ins();
    if (asset) _chest = asset->Find(chestId);
  }
  return _chest;
}

void ChestKey::AddAmount(int value, UnitApplyType applyType) {
  std::int32_t old = amount;
  // In 64 bits: a large grant on a large stock saturates rather than wrapping negative.
  std::int64_t sum = static_cast<std::int64_t>(old) + value;
  amount = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
  std::shared_ptr<UserInventory> inventory = UserInventory::Ins();
  if (!inventory) return;
  inventory->dirty = true;
  inventory->Notify({std::to_string(chestId)});
  // With 2 keys, a value of -5 leaves 0 and reports -2 to onChestKeyRemoved; with none held, no
  // event is raised, though the scope has been notified.
  int change = amount - old;
  if (change > 0) inventory->onChestKeyAdded.Raise(*this, change, applyType);
  if (change < 0) inventory->onChestKeyRemoved.Raise(*this, change, applyType);
  if (change != 0) inventory->onChestKeyUpdated.Raise(*this);
}

}  // namespace orvix
