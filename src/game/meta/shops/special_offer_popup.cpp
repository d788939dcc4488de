/*
 * Opens a popup for the first package of the day's shop and puts that package on its card. Show
 * asks TodayOffer whether there is anything to sell, and Start asks again to fill the card. While
 * enabled, the popup listens for purchases and hides itself on a success.
 */
#include "game/meta/shops/special_offer_popup.h"

#include <memory>

#include "engine/core/process_reset.h"
#include "framework/player/store/user_store.h"
#include "game/level/config/meta_records.h"
#include "game/state/purchase_handler.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

engine::Handle<SpecialOfferPopup>& Instance() {
  static engine::ProcessState<engine::Handle<SpecialOfferPopup>> instance;
  return instance.Get();
}

}  // namespace

void SpecialOfferPopup::Reflect(engine::TypeInfo<SpecialOfferPopup>& type) {
  type.Base<orvix::BasePopup>().Field("uiIapPackage", &SpecialOfferPopup::uiIapPackage);
}

std::shared_ptr<ShopElement> SpecialOfferPopup::TodayOffer() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record || !record->todayShop || record->todayShop->shopElements.empty()) return nullptr;
  // Only the front element counts: if it is null or has no package, there is no offer, even when
  // later elements have one.
  std::shared_ptr<ShopElement> first = record->todayShop->shopElements.front();
  return first && first->packageId ? first : nullptr;
}

SpecialOfferPopup* SpecialOfferPopup::Show() {
  if (SpecialOfferPopup* open = ins()) return open;
  // A day without a set, or with an empty one, has no package to offer.
  if (!TodayOffer()) return nullptr;
  // NO_QUEUE, unlike the queued new-content popup.
  SpecialOfferPopup* popup = orvix::BasePopup::Show<SpecialOfferPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
  Instance() = engine::Handle<SpecialOfferPopup>(popup);
  return popup;
}

SpecialOfferPopup* SpecialOfferPopup::ins() { return Instance().Get(); }

void SpecialOfferPopup::Start() {
  std::shared_ptr<ShopElement> offer = TodayOffer();
  if (!uiIapPackage || !offer) return;
  uiIapPackage->packageId = *offer->packageId;
  // The card may have started before this popup did, without a package to look up.
  std::shared_ptr<orvix::UserStore> store = orvix::UserStore::Ins();
  // Without a store the card gets null data, though its packageId is already set.
  uiIapPackage->SetData(store ? store->Find(offer->packageId->id) : nullptr);
}

void SpecialOfferPopup::OnEnable() {
  orvix::BasePopup::OnEnable();
  // The lambda holds a bare this, so the listener is registered under this as owner and OnDisable
  // can take it out again.
  PurchaseHandler::onPurchaseSuccess().Add([this] { Hide(); }, this);
}

void SpecialOfferPopup::OnDisable() {
  PurchaseHandler::onPurchaseSuccess().RemoveOwner(this);
  orvix::BasePopup::OnDisable();
}

}  // namespace game
