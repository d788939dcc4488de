#include "framework/player/inventory/inventory_types.h"

#include "framework/data/items/item_hooks.h"
#include "framework/player/inventory/chest_key.h"
#include "framework/player/inventory/item.h"
#include "framework/player/inventory/user_inventory.h"

namespace orvix {

void RegisterInventoryTypes() {
  engine::types::Register<DataObject<ItemDetail>>("DataObject<ItemDetail>");
  engine::types::Register<Item>("Item");
  engine::types::Register<ChestKey>("ChestKey");
  engine::types::Register<UserInventory>("UserInventory");
  // From the start, not from the inventory's first load: a random table drawn first still sees what is unlocked.
  SetUnlockedItemCheck(&UserInventory::HoldsUnlocked);
}

}  // namespace orvix
