#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/ads/widgets/ui_reward_ads_button.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/foundation/notify/observer.h"
#include "framework/ui/popups/base_popup.h"

namespace orvix {
class Currency;
}

namespace game {

// Sells a booster that has run out during a level: a pack for coins, or, in the other economic flow, one for coins
// or one for a rewarded ad. The level waits while it is open.
class ShopBoosterPopup : public orvix::BasePopup, public orvix::IObserver {
 public:
  static constexpr const char* kPopupName = "ShopBooster";

  static void Reflect(engine::TypeInfo<ShopBoosterPopup>& type);

  static ShopBoosterPopup* Show(orvix::CurrencyId currencyId, std::string desc);

  void SetData(orvix::CurrencyId currencyId, const std::string& desc);
  void BuyButtonAdClick();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShow() override;
  void OnHide() override;
  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;

  // What the popup offers now: the booster's analytics name, the price and the size.
  const std::string& BoostTrackingName() const { return boostTrackingName; }
  int CostValue() const { return costValue; }
  int Amount() const { return amount; }

  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> amountText;
  engine::Handle<engine::Text> costText;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Button> buyButton;
  engine::Handle<orvix::ads::UIRewardAdsButton> uIRewardAdsButton;

 private:
  void ReadOffer();
  void ShowOffer();
  void RefreshCostColor();
  void BuyButtonClick();
  void GrantBoost();

  std::shared_ptr<orvix::Currency> boost;
  std::string boostTrackingName;
  int costValue = 0;
  int amount = 0;
  int economicFlow = 0;
  // A misconfigured pack leaves nothing to sell.
  bool soldOut_ = false;
};

}  // namespace game
