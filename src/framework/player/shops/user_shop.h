#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/player/shops/shop.h"

namespace orvix {

// The player's in-game shops by shop id. Fixed shops are made at load with every offer of their definition;
// timed shops at the first login, empty and due, so that the login fills them. Widgets follow a shop under its id
// as decimal text and an offer under its definition id. With cloud storage on, the shops keep "Shops" of the
// player's document.
class UserShop : public RemotableUserData<remotedata::FirestoreUserData> {
 public:
  using ShopEvent = engine::Event<Shop&>;
  using ShopItemEvent = engine::Event<Shop&, ShopItem&>;

  static void Reflect(engine::TypeInfo<UserShop>& type);

  // The one part of the local store; null once the store is gone.
  static std::shared_ptr<UserShop> Ins();

  // A new list, in saved order.
  std::vector<std::shared_ptr<Shop>> Shops() const;
  std::shared_ptr<Shop> Find(int shopId) const;
  // A new empty list for a shop the player does not have.
  std::vector<std::shared_ptr<ShopItem>> FindShopItems(int shopId) const;

  // Makes every timed shop the player lacks and starts the refresh of each.
  void UpdateLogin();
  // Writes every synchronised shop that the player's document lacks; nothing before the document has loaded.
  void CorrectSyncShops();

  void NotifyShopRefresh(Shop& shop);
  void NotifyShopItemUpdated(Shop& shop, ShopItem& item);
  void NotifyShopItemRemoved(Shop& shop, ShopItem& item);

  void OnLoad() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;

  // The document writers, heard on the three events while cloud storage is on.
  void UpdateRemoteShopItem(Shop& shop, ShopItem& item);
  void RemoveRemoteShopItem(Shop& shop, ShopItem& item);
  void UpdateRemoteShopRefreshed(Shop& shop);
  // The whole shop as it stands, into the document and queued at "Shops.<id>".
  void CreateRemoteShop(Shop& shop);

  engine::OrderedMap<int, std::shared_ptr<Shop>> shops;
  ShopEvent OnShopRefresh;
  ShopItemEvent OnShopItemUpdated;
  ShopItemEvent OnShopItemRemoved;

 private:
  void DropVanishedShops();
  void CreateFixedShops();
  void SubscribeCloudWriters();
  void ReadShop(const remotedata::RemoteShop& record);
  std::shared_ptr<Shop> CreateFromRecord(const remotedata::RemoteShop& record);
};

}  // namespace orvix
