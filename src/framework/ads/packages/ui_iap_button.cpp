/*
 * Fills a buy button from a package of the player's store and grants that package on a click.
 * Start finds the package by packageId and passes it to SetData, while OnEnable sees to the
 * prices; whichever of package and price list comes last causes the drawing, through UpdateUI. A
 * click goes to IAPPackageProcess, and onPerformPurchase hears only of a grant that succeeded.
 */
#include "framework/ads/packages/ui_iap_button.h"

#include <optional>
#include <utility>

#include "engine/canvas/localized_text.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/ads/packages/iap_package_process.h"
#include "framework/ads/packages/label_text.h"
#include "framework/player/store/user_store.h"
#include "services/store/price_list.h"

namespace orvix {
namespace {

engine::LocalizedText* LocOf(const engine::Handle<engine::Text>& label) {
  return label ? label->GetComponent<engine::LocalizedText>() : nullptr;
}

}  // namespace

void UIIAPButton::Reflect(engine::TypeInfo<UIIAPButton>& type) {
  type.Base<engine::Component>()
      .Field("packageId", &UIIAPButton::packageId)
      .Field("titleText", &UIIAPButton::titleText)
      .Field("descriptionText", &UIIAPButton::descriptionText)
      .Field("priceText", &UIIAPButton::priceText)
      .Field("promotionPriceText", &UIIAPButton::promotionPriceText)
      .Method("OnPurchaseClicked", &UIIAPButton::OnPurchaseClicked)
      .Method("UpdateUI", &UIIAPButton::UpdateUI);
}

void UIIAPButton::Start() {
  if (engine::Button* button = OwnButton()) button->onClick.Add([this] { OnPurchaseClicked(); }, this);
  std::shared_ptr<UserStore> store = UserStore::Ins();
  std::shared_ptr<orvix::InStorePackage> package = store ? store->Find(packageId.id) : nullptr;
  if (!package) {
    engine::LogWarning(
        "The package button {} names package {}, which the "
        "player's store does not have",
        Owner().Path(), packageId.id);
    Owner().SetActive(false);
    return;
  }
  SetData(std::move(package));
}

void UIIAPButton::OnEnable() {
  services::PriceList& prices = services::Prices();
  if (prices.IsReady()) {
    UpdateUI();
    return;
  }
  // Enabling the button again before the prices arrive would add a second handler, so an earlier
  // one of this owner is taken off first.
  prices.onReady.RemoveOwner(this);
  prices.onReady.Add(
      [this] {
        // One call is enough: later redraws come from OnEnable or SetData.
        services::Prices().onReady.RemoveOwner(this);
        UpdateUI();
      },
      this);
}

void UIIAPButton::SetData(std::shared_ptr<orvix::InStorePackage> package) {
  package_ = std::move(package);
  // Without prices the package is only kept, and the handler added in OnEnable draws it later.
  if (services::Prices().IsReady()) UpdateUI();
}

std::string UIIAPButton::ProductId() const {
  if (!package_) return {};
  std::shared_ptr<IAPPackage> detail = package_->Detail();
  if (!detail) return {};
  return package_->InPromotion() ? detail->promotionProductId : detail->ProductId();
}

void UIIAPButton::UpdateUI() {
  engine::Button* button = OwnButton();
  // Locked before the checks, so each early return below (no package, no detail, no normal price)
  // leaves a button that cannot be pressed.
  if (button) button->interactable = false;
  if (!package_) return;
  std::shared_ptr<IAPPackage> detail = package_->Detail();
  if (!detail) return;
  const services::PriceList& prices = services::Prices();
  std::optional<std::string> normal = prices.Price(detail->ProductId());
  std::optional<std::string> promotion = prices.Price(detail->promotionProductId);
  // A promotion whose product has no price in the list is drawn as a normal sale.
  bool promo = package_->InPromotion() && promotion.has_value();
  if (!normal) return;
  if (button) button->interactable = true;
  SetLocalizedOrPlain(titleText.Get(), LocOf(titleText), promo ? detail->promotionTitle : detail->name);
  SetLocalizedOrPlain(descriptionText.Get(), LocOf(descriptionText),
                      promo ? detail->promotionDescription : detail->description);
  if (priceText) priceText->SetText(promo ? *promotion : *normal);
  // During a promotion this label carries the normal price and priceText the promotion's: with
  // 4.99 normal and 1.99 promoted, priceText reads 1.99 and this label 4.99.
  if (promotionPriceText) {
    promotionPriceText->Owner().SetActive(promo);
    promotionPriceText->SetText(*normal);
  }
}

void UIIAPButton::OnPurchaseClicked() {
  if (!package_) return;
  std::shared_ptr<IAPPackage> detail = package_->Detail();
  if (!detail) return;
  if (IAPPackageProcess::ConsumePackage(package_, detail->type) && onPerformPurchase) onPerformPurchase(*this);
}

engine::Button* UIIAPButton::OwnButton() {
  // The lookup runs once and a miss is remembered too, so a Button component added later is not
  // found.
  if (!buttonLooked_) {
    buttonLooked_ = true;
    button_ = GetComponent<engine::Button>();
  }
  return button_.Get();
}

}  // namespace orvix
