/*
 * Names the stored fields of a shop and its item slots, and builds a shop from a plain list of
 * items.
 */
#include "framework/online/cloud/user/remote_shop.h"

namespace orvix::remotedata {

void RemoteShopItem::Reflect(engine::TypeInfo<RemoteShopItem>& type) {
  type.Field("Id", &RemoteShopItem::Id)
      .Field("Quantity", &RemoteShopItem::Quantity)
      .Field("ContentId", &RemoteShopItem::ContentId);
}

void RemoteShop::Reflect(engine::TypeInfo<RemoteShop>& type) {
  type.Field("Id", &RemoteShop::Id)
      .Field("NextRefreshTime", &RemoteShop::NextRefreshTime)
      .Field("ShopItems", &RemoteShop::ShopItems)
      .Field("LayerId", &RemoteShop::LayerId);
}

// ShopItems must be made in place here, because the loop dereferences it.
RemoteShop::RemoteShop(std::int32_t shopId, std::int32_t layerId, engine::DateTime nextRefreshTime,
                       const std::vector<RemoteShopItem>& items)
    : Id(shopId), NextRefreshTime(nextRefreshTime), ShopItems(std::in_place), LayerId(layerId) {
  // The key is the id's decimal text. Two items with id 7 share the key "7", and the later one
  // stays.
  for (const RemoteShopItem& item : items) (*ShopItems)[std::to_string(item.Id)] = item;
}

}  // namespace orvix::remotedata
