/*
 * Draws one store package and keeps it up to date by observing the player's store. SetData takes
 * the package, and Subscribe registers for its id once prices are ready; from then on OnNotify
 * decides whether the widget shows and calls UpdateUI, which draws a free or a paid layout. A
 * ticker runs beside this during a promotion, to redraw when it ends. Clicks are granted through
 * IAPPackageProcess, and the screen follows from the store's notices, not from the click itself.
 */
#include "framework/ads/packages/ui_iap_package.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/ads/packages/iap_package_process.h"
#include "framework/ads/packages/label_text.h"
#include "framework/player/store/user_store.h"
#include "services/store/price_list.h"

namespace orvix {
namespace {

void SetShown(const engine::Handle<engine::SceneObject>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// A component is shown or hidden through the object that owns it. Unset handles are skipped, so a
// scene may leave out parts it does not use.
template <typename T>
void SetShown(const engine::Handle<T>& component, bool shown) {
  if (component) component->Owner().SetActive(shown);
}

}  // namespace

void UIIAPPackage::Reflect(engine::TypeInfo<UIIAPPackage>& type) {
  type.Base<engine::Component>()
      .Field("packageId", &UIIAPPackage::packageId)
      .Field("icon", &UIIAPPackage::icon)
      .Field("purchaseButton", &UIIAPPackage::purchaseButton)
      .Field("titleText", &UIIAPPackage::titleText)
      .Field("descriptionText", &UIIAPPackage::descriptionText)
      .Field("priceText", &UIIAPPackage::priceText)
      .Field("oldPriceText", &UIIAPPackage::oldPriceText)
      .Field("rewards", &UIIAPPackage::rewards)
      .Field("quantityText", &UIIAPPackage::quantityText)
      .Field("quantityParamName", &UIIAPPackage::quantityParamName)
      .Field("promotionNode", &UIIAPPackage::promotionNode)
      .Field("promotionIcon", &UIIAPPackage::promotionIcon)
      .Field("promotionTime", &UIIAPPackage::promotionTime)
      .Field("promotionDescriptionText", &UIIAPPackage::promotionDescriptionText)
      .Field("saleOffNode", &UIIAPPackage::saleOffNode)
      .Field("saleOffText", &UIIAPPackage::saleOffText)
      .Field("decorNode", &UIIAPPackage::decorNode)
      .Field("decorBackground", &UIIAPPackage::decorBackground)
      .Field("decorText", &UIIAPPackage::decorText)
      .Field("freeNode", &UIIAPPackage::freeNode)
      .Field("freeNotifyNode", &UIIAPPackage::freeNotifyNode)
      .Field("outStockNode", &UIIAPPackage::outStockNode)
      .Field("x2Node", &UIIAPPackage::x2Node)
      .Field("hideWhenUnavailable", &UIIAPPackage::hideWhenUnavailable)
      .Field("hideWhenOutStock", &UIIAPPackage::hideWhenOutStock)
      .Method("OnPurchaseClicked", &UIIAPPackage::OnPurchaseClicked)
      .Method("UpdateUI", &UIIAPPackage::UpdateUI);
}

void UIIAPPackage::Start() {
  if (purchaseButton) purchaseButton->onClick.Add([this] { OnPurchaseClicked(); }, this);
  // Without a packageId the package comes from outside through SetData.
  if (!FixedPackage()) return;
  std::shared_ptr<UserStore> store = UserStore::Ins();
  std::shared_ptr<orvix::InStorePackage> package = store ? store->Find(packageId.id) : nullptr;
  if (!package) {
    engine::LogWarning(
        "The package widget {} names package {}, which the "
        "player's store does not have",
        Owner().Path(), packageId.id);
    Owner().SetActive(false);
    return;
  }
  SetData(std::move(package));
}

// With prices ready, only a widget without a packageId has to subscribe again here, because
// OnDisable dropped its subscription; a fixed one still holds its own.
void UIIAPPackage::OnEnable() {
  if (!services::Prices().IsReady()) {
    WaitForPrices();
  } else if (!FixedPackage()) {
    Subscribe();
  }
}

void UIIAPPackage::OnDisable() {
  // OnNotify can switch the owner off. A fixed widget stays subscribed through that, so a later
  // notice can switch it on again.
  if (!FixedPackage()) Unsubscribe();
}

void UIIAPPackage::OnDestroy() { Unsubscribe(); }

void UIIAPPackage::WaitForPrices() {
  // Keeps a single handler pending, however often the widget is enabled before the prices arrive.
  // The handler clears the flag and removes itself when it runs.
  if (waitingForPrices_) return;
  waitingForPrices_ = true;
  services::Prices().onReady.Add(
      [this] {
        waitingForPrices_ = false;
        services::Prices().onReady.RemoveOwner(this);
        Subscribe();
      },
      this);
}

void UIIAPPackage::SetData(std::shared_ptr<orvix::InStorePackage> package) {
  // The subscription is tied to the old package's id, so it must be left before package_ changes.
  if (package != package_) Unsubscribe();
  package_ = std::move(package);
  std::shared_ptr<UserStore> store = UserStore::Ins();
  // Stays null without a package or a store; UpdatePaid then leaves the doubling mark hidden.
  group_ = package_ && store ? store->FindGroup(package_->GroupId()) : nullptr;
  if (!package_) {
    Owner().SetActive(false);
    return;
  }
  UpdatePromotion();
  // If the prices are not in yet, the handler from WaitForPrices makes this call instead.
  if (services::Prices().IsReady()) Subscribe();
}

void UIIAPPackage::Subscribe() {
  if (!package_) return;
  std::shared_ptr<UserStore> store = UserStore::Ins();
  if (!store) return;
  store_ = store;
  // The scope is the package's DetailId as text, so a package with id 12 listens under "12".
  store->Subscribe(*this, {std::to_string(package_->DetailId())});
}

void UIIAPPackage::Unsubscribe() {
  // The weak pointer does not keep the store alive, and a store already gone is skipped. After the
  // reset a second call does nothing, so OnDisable and OnDestroy may both come here.
  if (std::shared_ptr<BaseUserData> store = store_.lock()) store->Unsubscribe(*this);
  store_.reset();
}

void UIIAPPackage::OnNotify(IObservable&, std::span<const std::string>) {
  if (!package_) return;
  // Each flag hides for its own reason only. With the defaults (true and false) a sold-out package
  // stays on screen as long as Available() holds, and UpdateCommon then shows outStockNode.
  bool visible = (!hideWhenUnavailable || package_->Available()) && (!hideWhenOutStock || !package_->OutStock());
  Owner().SetActive(visible);
  // A hidden widget is not redrawn; the notice that shows it again also draws it.
  if (visible) UpdateUI();
}

void UIIAPPackage::UpdatePromotion() {
  if (package_ && package_->InPromotion()) {
    // Made at the first promotion and reused for later ones; between promotions it is only
    // disabled.
    if (!ticker_) ticker_ = &Owner().AddComponent<orvix::TickInterval>();
    ticker_->interval = 1;
    ticker_->onTick = [this] { OnPromotionTick(); };
    ticker_->SetEnabled(true);
  } else if (ticker_) {
    ticker_->SetEnabled(false);
  }
}

void UIIAPPackage::OnPromotionTick() {
  // Ticks do nothing while the promotion runs. The first one after its end stops the ticker and
  // redraws once.
  if (package_ && package_->InPromotion()) return;
  if (ticker_) ticker_->SetEnabled(false);
  UpdateUI();
}

void UIIAPPackage::UpdateUI() {
  if (!package_) return;
  std::shared_ptr<IAPPackage> detail = package_->Detail();
  if (!detail) return;
  if (detail->free) {
    UpdateFree(*detail);
  } else {
    UpdatePaid(*detail);
  }
}

void UIIAPPackage::UpdateCommon(const IAPPackage& detail) {
  if (icon) icon->SetSprite(detail.icon.name);
  if (rewards) rewards->SetData(package_->RewardDetail());
  SetShown(outStockNode, package_->OutStock());
  std::string quantity = std::to_string(package_->Quantity());
  // A localised label gets the number as a parameter of its term, under quantityParamName; a plain
  // label gets the bare digits, such as "3".
  if (engine::LocalizedText* param = QuantityParam()) {
    param->SetParameter(quantityParamName, quantity);
  } else if (quantityText) {
    quantityText->SetText(quantity);
  }
}

// A free package has no price to wait for, so the price list is not asked and the price, sale and
// decoration parts are hidden.
void UIIAPPackage::UpdateFree(const IAPPackage& detail) {
  if (engine::LocalizedText* loc = TitleLoc()) loc->SetTerm(detail.displayName);
  if (engine::LocalizedText* loc = DescLoc()) loc->SetTerm(detail.description);
  UpdateCommon(detail);
  SetShown(freeNotifyNode, package_->Available());
  SetShown(freeNode, true);
  SetShown(decorNode, false);
  SetShown(saleOffNode, false);
  SetShown(priceText, false);
  SetShown(oldPriceText, false);
}

void UIIAPPackage::UpdatePaid(const IAPPackage& detail) {
  const services::PriceList& prices = services::Prices();
  bool promo = package_->InPromotion();
  // This is the price of the product on offer now. Without it the button is locked and the price
  // label hidden, while the rest of the package is still drawn.
  std::optional<std::string> price = prices.Price(package_->AvailableProductId());
  if (purchaseButton) purchaseButton->interactable = price.has_value();
  SetLocalizedOrPlain(titleText.Get(), TitleLoc(), promo ? detail.promotionTitle : detail.displayName);
  SetLocalizedOrPlain(descriptionText.Get(), DescLoc(), promo ? detail.promotionDescription : detail.description);
  UpdateCommon(detail);
  SetShown(priceText, price.has_value());
  if (price && priceText) priceText->SetText(*price);
  if (promo) {
    if (std::optional<std::string> old = prices.Price(package_->OriginProductId()); old && oldPriceText) {
      oldPriceText->Owner().SetActive(true);
      oldPriceText->SetText(*old);
    }
  }
  SetShown(promotionNode, promo);
  SetShown(promotionTime, promo);
  SetShown(promotionIcon, promo);
  SetShown(promotionDescriptionText, promo);
  std::shared_ptr<IAPPackageGroup> groupDetail = group_ ? group_->Detail() : nullptr;
  // The same test as Multiply in the package process, which doubles the rewards. Change both
  // together, or the mark will promise something the grant does not give.
  SetShown(x2Node, groupDetail && groupDetail->x2FirstBuy && package_->PurchaseCount() == 0);
  SetShown(freeNode, false);
  SetShown(freeNotifyNode, false);
  SetShown(decorNode, !detail.decorContent.empty());
  if (decorNode && decorBackground) decorBackground->SetSprite(detail.decorBackground.name);
  SetLocalizedOrPlain(decorText.Get(), DecorLoc(), detail.decorContent);
  // A saleOff of 30 shows "30%"; 0 or less hides both the node and its label. Without a node the
  // label is left untouched.
  if (saleOffNode) {
    saleOffNode->SetActive(detail.saleOff > 0);
    SetShown(saleOffText, detail.saleOff > 0);
    if (saleOffText) saleOffText->SetText(std::to_string(detail.saleOff) + "%");
  }
  if (promo) {
    // Started from the seconds left at this moment, so every redraw sets the count-down to the
    // real remainder.
    if (promotionTime) promotionTime->StartWithDuration(static_cast<float>(package_->PromotionLastSeconds()));
    if (promotionIcon) promotionIcon->SetSprite(detail.promotionIcon.name);
    SetLocalizedOrPlain(promotionDescriptionText.Get(), PromoDescLoc(), detail.promotionDescription);
  }
}

void UIIAPPackage::OnPurchaseClicked() {
  if (!package_) return;
  std::shared_ptr<IAPPackage> detail = package_->Detail();
  if (!detail) return;
  // A free package goes through as a consumable whatever type its detail holds. In ConsumePackage
  // the type only reaches the log line.
  ProductType type = detail->free ? ProductType::Consumable : detail->type;
  if (IAPPackageProcess::ConsumePackage(package_, type) && onPerformPurchase) onPerformPurchase(*this);
}

// Null for an unset label as well as for one without localisation, so callers need a single check.
engine::LocalizedText* UIIAPPackage::LocOf(const engine::Handle<engine::Text>& label) {
  return label ? label->GetComponent<engine::LocalizedText>() : nullptr;
}

engine::LocalizedText* UIIAPPackage::TitleLoc() { return LocOf(titleText); }
engine::LocalizedText* UIIAPPackage::DescLoc() { return LocOf(descriptionText); }
engine::LocalizedText* UIIAPPackage::PromoDescLoc() { return LocOf(promotionDescriptionText); }
engine::LocalizedText* UIIAPPackage::DecorLoc() { return LocOf(decorText); }
engine::LocalizedText* UIIAPPackage::QuantityParam() { return LocOf(quantityText); }

}  // namespace orvix
