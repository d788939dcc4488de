#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/online/cloud/user/timestamp.h"

namespace orvix::remotedata {

// One item slot of a shop in the player's document, keyed by the item's definition id.
struct RemoteShopItem {
  static void Reflect(engine::TypeInfo<RemoteShopItem>& type);

  RemoteShopItem() = default;
  RemoteShopItem(std::int32_t id, std::int32_t quantity, std::int32_t contentId)
      : Id(id), Quantity(quantity), ContentId(contentId) {}

  std::int32_t Id = 0;
  std::int32_t Quantity = 0;
  // The content the slot offers now.
  std::int32_t ContentId = 0;
};

// One shop in the player's document. LayerId -1 is a shop without a layer.
struct RemoteShop {
  static void Reflect(engine::TypeInfo<RemoteShop>& type);

  RemoteShop() = default;
  // A shop as it stands, with one entry per item.
  RemoteShop(std::int32_t shopId, std::int32_t layerId, engine::DateTime nextRefreshTime,
             const std::vector<RemoteShopItem>& items);

  std::int32_t Id = 0;
  Timestamp NextRefreshTime;
  std::optional<engine::OrderedMap<std::string, RemoteShopItem>> ShopItems;
  std::int32_t LayerId = -1;
};

}  // namespace orvix::remotedata
