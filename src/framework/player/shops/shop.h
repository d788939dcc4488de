#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/data/definitions/shop_records.h"
#include "framework/online/timers/synchronizable_time.h"
#include "framework/player/shops/shop_item.h"

namespace orvix {

// One of the player's shops: its current offers, the deadline of its next refill (its timer id is the shop's
// id) and the content layer whose list filled it. A fixed shop holds every offer of its definition and never
// refills; a timed shop draws a new selection whenever its deadline has passed.
class Shop : public std::enable_shared_from_this<Shop> {
 public:
  static void Reflect(engine::TypeInfo<Shop>& type);

  Shop() = default;
  // Empty, and due at once.
  explicit Shop(const ShopDetail& detail) : shopId(detail.id), refreshTime(detail.id) {}
  Shop(const Shop&) = delete;
  Shop& operator=(const Shop&) = delete;

  int Id() const { return shopId; }
  // List while the definition is gone.
  ShopType Type() const;
  // Looked up at every read; null once the designer has removed the shop.
  std::shared_ptr<ShopDetail> Detail() const;
  // A new list, in the order the offers were added.
  std::vector<std::shared_ptr<ShopItem>> ShopItems() const;
  // Negative once the deadline has passed.
  double LastSeconds() const;
  bool RefreshEnabled() const;
  // Timed, due (the held deadline strictly before now) and not refilling already.
  bool CanRefresh() const;
  bool Refreshing() const { return refreshing; }
  // Some offer is free and still in stock; an unlimited free offer does not count.
  bool HaveFreeItem() const;

  // Refills when forced, or when the deadline (the server's, with server timers on) has passed; otherwise only
  // tells the shop's scope. Does nothing while a refresh runs. A failed deadline call is logged and ends it.
  engine::Task<> DoRefreshAsync(bool forced);
  // Moves the deadline one period on, then draws the new offers. The old offers stay until the new deadline is
  // stored, so a failed store leaves the shop as it was.
  engine::Task<> DoRefresh();

  std::shared_ptr<ShopItem> FindShopItem(int detailId) const;
  // Replaces an offer with the same definition id.
  void Add(const std::shared_ptr<ShopItem>& item);
  void Remove(const std::shared_ptr<ShopItem>& item);

  // Binds every offer to its definition again, following the saved layer when there is one, and drops what has
  // no definition any more. A fixed shop also takes the offers added to its definition since.
  void OnLoad();
  // Binds each offer to the shop asset's definition of its id; drops an offer whose definition is gone.
  void UpdateShopItemDetails();
  // Tells the shop's scope, without marking the part dirty.
  void Notify();
  // Heard on every offer's OnUpdated.
  void OnShopItemUpdated(ShopItem& item);

  std::int32_t shopId = 0;
  SynchronizableTime refreshTime;
  engine::OrderedMap<int, std::shared_ptr<ShopItem>> shopItems;
  // -1 when the shop's own offers filled it.
  std::int32_t layerId = -1;
  // Offers of a fixed shop that sold out and were taken away: they do not come back at the next load. Emptied by
  // a refill.
  std::vector<std::int32_t> removedItemIds;
  bool refreshing = false;

 private:
  void Listen(ShopItem& item);
  void StopListening(ShopItem& item);
  void ClearItems();
  // The offers of one refill, drawn from the candidates by the shop's type.
  std::vector<std::shared_ptr<ShopItemDetail>> Draw(const ShopDetail& detail,
                                                    std::vector<std::shared_ptr<ShopItemDetail>> candidates) const;
  void BindToLayer(const ShopLayer& layer);
  void AddMissingItems();
};

}  // namespace orvix
