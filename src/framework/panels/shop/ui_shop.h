#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/save/base_user_data.h"
#include "framework/foundation/notify/observer.h"
#include "framework/panels/shop/ui_shop_item.h"
#include "framework/ui/countdown/ui_count_down_time.h"
#include "framework/ui/lists/ui_list_container.h"

namespace orvix {

class ChestDetail;
class Currency;
class Item;
class UIShop;

// The offer rows of a shop panel: an offer takes the row its panel picks for
// it, else its definition's row template, else a copy of the panel's first row.
class ShopItemContainer : public UIListContainer<std::shared_ptr<ShopItem>, UIShopItem> {
 public:
  explicit ShopItemContainer(UIShop& panel) : panel_(panel) {}

 protected:
  UIShopItem* GetTemplate(const std::shared_ptr<ShopItem>& offer, int index) override;

 private:
  UIShop& panel_;
};

// The offers of one of the player's shops, bought for in-game currency: a tap
// on an offer the player can pay and that is in stock charges the price, takes
// one off the stock and delivers the content; any other tap selects it.
class UIShop : public engine::Component, public IObserver {
 public:
  using RowEvent = engine::Event<UIShopItem&>;

  static void Reflect(engine::TypeInfo<UIShop>& type);

  void Start() override;
  void OnDestroy() override;
  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;

  // Rebuilds the rows from the shop's current offers.
  virtual void UpdateShopItems();
  // The row order; unchanged here.
  virtual std::vector<std::shared_ptr<ShopItem>> SortShopItems(std::vector<std::shared_ptr<ShopItem>> list);
  // A row to copy for this offer; none here.
  virtual UIShopItem* GetCustomTemplate(const std::shared_ptr<ShopItem>& offer);
  virtual void OnSelectItem(UIShopItem&) {}
  virtual void OnShopItemClicked(UIShopItem& row);
  virtual void ApplyBuyItem(const std::shared_ptr<ShopItem>& offer);
  virtual void ApplyBuyCurrency(const std::shared_ptr<ShopItem>& offer);
  virtual void ApplyBuyChest(const std::shared_ptr<ShopItem>& offer);

  ShopItemContainer& ItemContainer();
  std::vector<UIShopItem*> UIShopItems();
  // A row of the named template, made once and kept out of sight for copying.
  UIShopItem* RowTemplate(const std::string& templateName);

  ShopId shopId = -1;
  engine::Handle<UICountDownTime> refreshTime;
  RowEvent onShopItemSelected;
  RowEvent onBuyShopItem;
  engine::Event<ShopItem&, Item&> onBuyItem;
  engine::Event<ShopItem&, Currency&> onBuyCurrency;
  engine::Event<ShopItem&, ChestDetail&> onBuyChest;

 private:
  std::unique_ptr<ShopItemContainer> itemContainer_;
  engine::Handle<engine::SceneObject> templateHolder_;
  std::map<std::string, engine::Handle<UIShopItem>> rowTemplates_;
  // The part subscribed to, so that the same one is left.
  std::weak_ptr<BaseUserData> shops_;
};

}  // namespace orvix
