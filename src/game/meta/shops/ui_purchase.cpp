/*
 * Reacts to the completed-purchase event while the component is enabled. The handler runs three
 * independent steps in turn: it books a special offer, grants the no-ads bonus and shows the
 * thank-you note. The first two recognise the purchase by the product id held in PurchaseHandler,
 * not by an argument of the event.
 */
#include "game/meta/shops/ui_purchase.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/rewards/reward_consumer.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/meta/shops/purchase_popup.h"
#include "game/meta/shops/shop_in_week_handler.h"
#include "game/state/grow_time_handler.h"
#include "game/state/purchase_handler.h"
#include "game/state/user_save_data.h"
#include "game/ui/widgets/ui_reward_bonus.h"

namespace game {
namespace {

constexpr const char* kScope = "OnPurchaseCompleted";

// Subscribing and unsubscribing both build their handler here, so the two always name the same
// object and method.
GameBroker::Handler Listener(UIPurchase& purchase) {
  return GameBroker::Handler::Bind(purchase, &UIPurchase::OnPurchaseCompleted);
}

// Compares store product ids, not package ids, since that is the form in which the purchase is
// known. Elements that are null or have no package are passed over.
bool SoldInShop(const ShopConfig& shop, const std::string& productId) {
  return std::ranges::any_of(shop.shopElements, [&](const std::shared_ptr<ShopElement>& element) {
    return element && element->packageId && ShopInWeekHandler::GetProductId(*element->packageId) == productId;
  });
}

}  // namespace

void UIPurchase::Reflect(engine::TypeInfo<UIPurchase>& type) { type.Base<engine::Component>(); }

void UIPurchase::OnEnable() { GameBroker::Subscribe(kScope, Listener(*this), false); }

void UIPurchase::OnDisable() { GameBroker::Unsubscribe(kScope, Listener(*this)); }

void UIPurchase::OnPurchaseCompleted(GameManager&) {
  CheckSpecialOffer();
  CheckNoAdsBonus();
  ShowThankYou();
}

void UIPurchase::CheckSpecialOffer() {
  // Without a day's shop there is no special offer to book; the rest of the purchase still goes on.
  UserSaveData* record = UserSaveData::Ins();
  if (!record || !record->todayShop) return;
  const std::string& productId = PurchaseHandler::iapIdIsBuying();
  if (productId.empty() || !SoldInShop(*record->todayShop, productId)) return;
  // The list is optional in the save data and is created with the first booking.
  if (!record->specialIAPLimits) record->specialIAPLimits.emplace();
  std::vector<std::string>& limits = *record->specialIAPLimits;
  // Each product is listed once, so buying it again neither adds an entry nor saves here.
  if (std::ranges::find(limits, productId) == limits.end()) {
    limits.push_back(productId);
    record->Save();
  }
  // A time that is still running is left alone. One that has run out is set anew by one day, and
  // the object is created first when the record has none.
  if (!UserSaveData::RunOut(record->showSpecialOfferTime)) return;
  if (!record->showSpecialOfferTime) record->showSpecialOfferTime = std::make_shared<orvix::SynchronizableTime>();
  GrowTimeHandler::UpdateTimeByDay(*record->showSpecialOfferTime, KeyTimeDefine::kShowSpecialOffer, 1);
}

void UIPurchase::CheckNoAdsBonus() {
  orvix::IAPPackageAsset* asset = orvix::IAPPackageAsset::Ins();
  if (!asset) return;
  std::vector<std::shared_ptr<orvix::IAPPackage>> packages = asset->Packages();
  // The first non-consumable package in the asset's order stands for the no-ads package; later
  // ones are not compared.
  auto noAds = std::ranges::find_if(packages, [](const std::shared_ptr<orvix::IAPPackage>& package) {
    return package && package->type == orvix::ProductType::NonConsumable;
  });
  if (noAds == packages.end() || (*noAds)->ProductId() != PurchaseHandler::iapIdIsBuying()) return;
  // The reward is consumed once, and only if the "vip" bundle exists and has a detail.
  if (BonusConfig* bonus = UIRewardBonus::GetBonusConfig(kVipBonus); bonus && bonus->rewardDetail) {
    orvix::RewardConsumer::ConsumeReward(*bonus->rewardDetail, 1);
  }
  engine::LogInfo("Add Bonus For No Ads Packaged");
}

void UIPurchase::ShowThankYou() {
  // Terms, so that the note reads in the player's language: in English "Thank you" and "Item was successfully
  // purchased.".
  PurchasePopup* popup = PurchasePopup::Show("TXT_THANK_YOU", "TXT_PURCHASE_DONE", true, true);
  if (!popup) return;
  // Collecting is allowed again only when the note closes. The lambda captures nothing, so it does
  // not depend on this component still being there.
  popup->onHide = [] {
    if (orvix::CollectingManager* collect = orvix::CollectingManager::Ins()) collect->SetAllowCollect(true);
  };
}

}  // namespace game
