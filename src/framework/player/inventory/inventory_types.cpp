#include "framework/player/inventory/inventory_types.h"

#include "framework/player/inventory/chest_key.h"
#include "framework/player/inventory/item.h"
#include "framework/player/inventory/user_inventory.h"

namespace orvix {

void RegisterInventoryTypes() {
  engine::types::Register<DataObject<ItemDetail>>("DataObject<ItemDetail>");
  engine::types::Register<Item>("Item");
  engine::types::Register<ChestKey>("ChestKey");
  engine::types::Register<UserInventory>("UserInventory");
}

}  // namespace orvix
