/*
 * Lists one shop's offers and carries out purchases made by tapping them. A notification for the
 * shop's id rebuilds the list, and each row gets a callback leading back to the panel. A tap then
 * either selects the offer or runs the purchase: charge, stock, delivery, events. Row templates
 * loaded by name are cached under a hidden holder that the panel owns and destroys.
 */
#include "framework/panels/shop/ui_shop.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/data/features/chest_asset.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/rewards/reward_consumer.h"
#include "framework/player/shops/user_shop.h"

namespace orvix {

// Tries the sources from most to least specific. A named template that cannot be made yields null
// and falls through to the default row, so the offer still gets one.
UIShopItem* ShopItemContainer::GetTemplate(const std::shared_ptr<ShopItem>& offer, int index) {
  if (UIShopItem* custom = panel_.GetCustomTemplate(offer)) return custom;
  const std::shared_ptr<ShopItemDetail>& detail = offer ? offer->Detail() : nullptr;
  if (detail && !detail->template_.name.empty()) {
    if (UIShopItem* row = panel_.RowTemplate(detail->template_.name)) return row;
  }
  return UIListContainer::GetTemplate(offer, index);
}

void UIShop::Reflect(engine::TypeInfo<UIShop>& type) {
  type.Base<engine::Component>()
      .Field("shopId", &UIShop::shopId)
      .Field("refreshTime", &UIShop::refreshTime)
      .Method("UpdateShopItems", &UIShop::UpdateShopItems);
}

void UIShop::Start() {
  // -1 is the default, meaning no shop was set, so there is nothing to follow.
  if (shopId.id == -1) return;
  std::shared_ptr<UserShop> shops = UserShop::Ins();
  if (!shops) return;
  shops_ = shops;
  shops->Subscribe(*this, {std::to_string(shopId.id)});
}

void UIShop::OnDestroy() {
  if (std::shared_ptr<BaseUserData> shops = shops_.lock()) shops->Unsubscribe(*this);
  // The holder is created in the world rather than under this panel, so it has to be destroyed
  // here explicitly.
  if (templateHolder_) templateHolder_->Destroy();
}

void UIShop::OnNotify(IObservable&, std::span<const std::string>) { UpdateShopItems(); }

void UIShop::UpdateShopItems() {
  std::shared_ptr<UserShop> shops = UserShop::Ins();
  std::shared_ptr<Shop> shop = shops ? shops->Find(shopId.id) : nullptr;
  if (!shop) return;
  std::shared_ptr<ShopDetail> detail = shop->Detail();
  // Set before SetList, so that the rows are built under the current shop's setting.
  ItemContainer().replaceTemplate = detail && detail->replaceTemplate;
  // The callback wires each row's tap to this panel; OnShopItemClicked is virtual, so a derived
  // panel's own handling is reached too.
  ItemContainer().SetList(&Owner(), SortShopItems(shop->ShopItems()), [this](UIShopItem& row) {
    row.onShopItemClicked = [this](UIShopItem& clicked) { OnShopItemClicked(clicked); };
  });
  if (refreshTime && shop->RefreshEnabled()) refreshTime->StartWithDuration(static_cast<float>(shop->LastSeconds()));
}

std::vector<std::shared_ptr<ShopItem>> UIShop::SortShopItems(std::vector<std::shared_ptr<ShopItem>> list) {
  return list;
}

UIShopItem* UIShop::GetCustomTemplate(const std::shared_ptr<ShopItem>&) { return nullptr; }

void UIShop::OnShopItemClicked(UIShopItem& row) {
  std::shared_ptr<ShopItem> offer = row.GetShopItem();
  if (!offer) return;
  // Affordability and stock are checked again at the moment of the tap, because a selectable row
  // can be tapped without the means to pay. Only a quantity of exactly 0 counts as out of stock.
  if (!row.UserCanPay() || offer->Quantity() == 0) {
    onShopItemSelected.Raise(row);
    OnSelectItem(row);
    return;
  }
  PriceConfig price = offer->Price();
  // A price of 0 charges nothing and goes straight on to stock and delivery; a price of 50 adds
  // -50 to the balance.
  if (price.value > 0) {
    if (std::shared_ptr<Currency> currency = UserCurrency::Get(price.currencyId)) {
      currency->AddValue(-static_cast<double>(price.value), true, UnitApplyType::Single);
    }
  }
  offer->AddQuantity(-1);
  // An offer without a definition is treated as All, which delivers nothing in the switch below.
  ShopItemType kind = offer->Detail() ? offer->Detail()->type : ShopItemType::All;
  switch (kind) {
    case ShopItemType::Currency: ApplyBuyCurrency(offer); break;
    case ShopItemType::Chest: ApplyBuyChest(offer); break;
    case ShopItemType::Item:
    case ShopItemType::Random: ApplyBuyItem(offer); break;
    case ShopItemType::All: break;
  }
  // Raised after the delivery, so listeners see the balance, stock and content already changed.
  // The more specific buy events come before it.
  onBuyShopItem.Raise(row);
}

void UIShop::ApplyBuyItem(const std::shared_ptr<ShopItem>& offer) {
  std::shared_ptr<Item> item = UserInventory::FindOrCreate<Item>(offer->ContentId());
  if (!item) return;
  // The offer's content value is the number of items: a value of 5 adds five in one purchase.
  item->AddAmount(offer->ContentValue(), UnitApplyType::Single);
  onBuyItem.Raise(*offer, *item);
}

void UIShop::ApplyBuyCurrency(const std::shared_ptr<ShopItem>& offer) {
  std::shared_ptr<Currency> currency = UserCurrency::Get(offer->ContentId());
  // Without the currency there is nothing to add to; the case is logged and onBuyCurrency is not
  // raised.
  if (!currency) {
    engine::LogError("Shop item {} gives currency {}, which the player does not have", offer->DetailId(),
                     offer->ContentId());
    return;
  }
  currency->AddValue(offer->ContentValue(), true, UnitApplyType::Single);
  onBuyCurrency.Raise(*offer, *currency);
}

void UIShop::ApplyBuyChest(const std::shared_ptr<ShopItem>& offer) {
  ChestAsset* asset = ChestAsset::Ins();
  std::shared_ptr<ChestDetail> chest = asset ? asset->Find(offer->ContentId()) : nullptr;
  RewardConsumer::OpenChest(chest, offer->ContentValue(), {});
  // The event passes the chest by reference, so it is raised only when the definition was found.
  if (chest) onBuyChest.Raise(*offer, *chest);
}

ShopItemContainer& UIShop::ItemContainer() {
  // Made on first use, so it is available to callers that come before the first update.
  if (!itemContainer_) itemContainer_ = std::make_unique<ShopItemContainer>(*this);
  return *itemContainer_;
}

std::vector<UIShopItem*> UIShop::UIShopItems() {
  std::vector<UIShopItem*> rows;
  for (const engine::Handle<UIShopItem>& row : ItemContainer().UIList()) {
    // Handles can be empty, so the result may be shorter than the container's list and its
    // positions need not match.
    if (row) rows.push_back(row.Get());
  }
  return rows;
}

UIShopItem* UIShop::RowTemplate(const std::string& templateName) {
  // The handle is tested as well as the key: a cached row that has since been destroyed is made
  // anew and replaces the old entry.
  if (auto found = rowTemplates_.find(templateName); found != rowTemplates_.end() && found->second) {
    return found->second.Get();
  }
  if (!templateHolder_) {
    engine::SceneObject& holder = engine::World::Get().CreateObject("UIShop Templates");
    // Switched off before any template is put under it, so the templates stay out of sight.
    holder.SetActive(false);
    templateHolder_ = &holder;
  }
  engine::SceneObject& made = engine::scene::Instantiate(templateName, templateHolder_.Get());
  auto* row = made.GetComponent<UIShopItem>();
  // The unusable object is destroyed and nothing is cached, so the next request for this name
  // tries again and logs again.
  if (!row) {
    engine::LogError("Shop row template {} has no UIShopItem", templateName);
    made.Destroy();
    return nullptr;
  }
  rowTemplates_[templateName] = row;
  return row;
}

}  // namespace orvix
