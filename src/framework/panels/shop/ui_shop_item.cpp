/*
 * Binds one offer to a row and redraws it as the offer's stock or the player's balance changes.
 * SetData swaps the offer and its subscriptions; enabling and disabling join and leave them, with
 * subscribed_ keeping the two paths from doubling up. Every notification ends in UpdateUI, which
 * redraws the whole row. A tap only calls onShopItemClicked, and the owner of the row decides what
 * it means.
 */
#include "framework/panels/shop/ui_shop_item.h"

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/foundation/text/number_ext.h"
#include "framework/panels/rewards/widget_instance.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/shops/user_shop.h"

namespace orvix {

void UIShopItem::Reflect(engine::TypeInfo<UIShopItem>& type) {
  type.Base<engine::Component>()
      .Field("icon", &UIShopItem::icon)
      .Field("instanceContainer", &UIShopItem::instanceContainer)
      .Field("nameText", &UIShopItem::nameText)
      .Field("valueText", &UIShopItem::valueText)
      .Field("alwaysShowValue", &UIShopItem::alwaysShowValue)
      .Field("price", &UIShopItem::price)
      .Field("button", &UIShopItem::button)
      .Field("selectable", &UIShopItem::selectable)
      .Field("outStockNode", &UIShopItem::outStockNode)
      .Method("UpdateUI", &UIShopItem::UpdateUI);
}

void UIShopItem::Start() {
  if (button) {
    button->onClick.Add(
        [this] {
          // Read at the time of the tap, so the owner may set or replace the callback after Start.
          if (onShopItemClicked) onShopItemClicked(*this);
        },
        this);
  }
}

void UIShopItem::OnEnable() { Subscribe(); }

void UIShopItem::OnDisable() { Unsubscribe(); }

void UIShopItem::SetData(std::shared_ptr<orvix::ShopItem> offer) {
  if (offer == shopItem_) return;
  // UpdateUI makes a widget only when uiInstance is empty, so the old offer's widget has to be
  // removed here or it would stay under the new offer.
  if (uiInstance) uiInstance->Destroy();
  uiInstance = engine::Handle<engine::SceneObject>();
  // Also clears subscribed_; otherwise the Subscribe below would return early and the row would go
  // on following the old offer.
  Unsubscribe();
  shopItem_ = std::move(offer);
  // An active row is redrawn through its new subscription. An inactive one must not subscribe yet,
  // so it is drawn directly and joins in OnEnable.
  if (IsActiveAndEnabled()) {
    Subscribe();
  } else {
    UpdateUI();
  }
}

void UIShopItem::Subscribe() {
  // Returning early when already subscribed lets SetData and OnEnable both call this, in either
  // order, without a second registration.
  if (!shopItem_ || subscribed_) return;
  subscribed_ = true;
  currencyScope_ = shopItem_->Price().CurrencyName();
  shopScope_ = std::to_string(shopItem_->DetailId());
  std::shared_ptr<UserCurrency> currencies = UserCurrency::Ins();
  std::shared_ptr<UserShop> shops = UserShop::Ins();
  currencies_ = currencies;
  shops_ = shops;
  if (currencies) currencies->Subscribe(currencyScope_, Handler(), false);
  if (shops) shops->Subscribe(shopScope_, Handler(), true);
}

void UIShopItem::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  // Uses the stored scope, because the balance to leave is the one joined, whatever the offer's
  // price says now.
  if (std::shared_ptr<BaseUserData> currencies = currencies_.lock()) currencies->Unsubscribe(currencyScope_, Handler());
  if (std::shared_ptr<BaseUserData> shops = shops_.lock()) shops->Unsubscribe(shopScope_, Handler());
  currencies_.reset();
  shops_.reset();
}

void UIShopItem::OnDataUpdated(BaseUserData&) { UpdateUI(); }

void UIShopItem::UpdateUI() {
  if (!shopItem_) return;
  const std::shared_ptr<ShopItemDetail>& detail = shopItem_->Detail();
  engine::SceneObject* itemTemplate = shopItem_->ItemTemplate();
  // The item's own widget takes precedence; the plain icon is set only when there is no template
  // or no container for it.
  if (itemTemplate && instanceContainer) {
    if (!uiInstance) uiInstance = &InstantiateWidget(*itemTemplate, *instanceContainer);
  } else if (icon) {
    icon->SetSprite(shopItem_->Icon().name);
  }
  if (valueText) {
    // An amount of 1 is hidden when alwaysShowValue is off; 2 or more is shown either way.
    valueText->Owner().SetActive(shopItem_->ContentValue() > 1 || alwaysShowValue);
    valueText->SetText(NumberExt::ToShortString(shopItem_->ContentValue(), 6));
  }
  std::string name = detail ? detail->name : std::string();
  if (engine::LocalizedText* loc = NameLoc()) {
    loc->SetTerm(name);
  } else if (nameText) {
    nameText->SetText(name);
  }
  // This pointer shares ownership of the whole definition while pointing at its price member, so
  // the price stays valid for as long as the widget holds it.
  if (price && detail) price->SetPrice(std::shared_ptr<PriceConfig>(detail, &detail->price));
  if (outStockNode) outStockNode->SetActive(OutStock());
  // Being selectable lifts the need to pay, not the need for stock: a sold-out offer is never
  // interactable.
  if (button) button->interactable = (selectable || UserCanPay()) && !OutStock();
}

engine::LocalizedText* UIShopItem::NameLoc() {
  // A row without nameText leaves the flag unset, so a label assigned later is still looked up.
  if (!nameLocLooked_ && nameText) {
    nameLocLooked_ = true;
    nameLoc_ = nameText->GetComponent<engine::LocalizedText>();
  }
  return nameLoc_.Get();
}

// Only 0 means sold out; a negative quantity does not, and neither does a row with no offer.
bool UIShopItem::OutStock() const { return shopItem_ && shopItem_->Quantity() == 0; }

bool UIShopItem::UserCanPay() const {
  // The price widget's answer is used when there is one, so the button agrees with the price
  // shown.
  if (price) return price->UserCanPay();
  if (!shopItem_) return false;
  PriceConfig cost = shopItem_->Price();
  std::shared_ptr<Currency> currency = UserCurrency::Get(cost.currencyId);
  // The exact amount is enough: 100 held pays a cost of 100. A currency the player lacks means no,
  // even at a cost of 0.
  return currency && currency->Value() >= static_cast<double>(cost.value);
}

}  // namespace orvix
