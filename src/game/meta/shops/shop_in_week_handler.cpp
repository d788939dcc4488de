/*
 * Fills a list of package cards from the shop that SetWeeklyShop stored in the save record. Each
 * time it is enabled it hides the old cards, selects the elements still on sale and reuses the
 * cards it has, making new ones only when there are too few. While enabled it also listens for
 * purchases and hides the card of the product just bought.
 */
#include "game/meta/shops/shop_in_week_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/player/store/user_store.h"
#include "game/level/config/meta_records.h"
#include "game/state/purchase_handler.h"
#include "game/state/user_save_data.h"

namespace game {

void ShopInWeekHandler::Reflect(engine::TypeInfo<ShopInWeekHandler>& type) {
  type.Base<engine::Component>()
      .Field("iapPackageTemplate", &ShopInWeekHandler::iapPackageTemplate)
      .Method("InstIAPPackage", &ShopInWeekHandler::InstIAPPackage)
      .Method("SpecialPackageHandler", &ShopInWeekHandler::SpecialPackageHandler);
}

std::string ShopInWeekHandler::GetProductId(const orvix::IAPPackageId& id) {
  orvix::IAPPackageAsset* asset = orvix::IAPPackageAsset::Ins();
  std::shared_ptr<orvix::IAPPackage> package = asset ? asset->Find(id.id) : nullptr;
  return package ? package->ProductId() : "";
}

std::vector<std::shared_ptr<ShopElement>> ShopInWeekHandler::OnSale(const ShopConfig& shop) {
  UserSaveData* record = UserSaveData::Ins();
  const std::vector<std::string> none;
  // The empty list stands in for a missing record or limit list. It is a named local so that the
  // reference stays valid through the loop.
  const std::vector<std::string>& taken = record && record->specialIAPLimits ? *record->specialIAPLimits : none;
  std::vector<std::shared_ptr<ShopElement>> selected;
  for (const std::shared_ptr<ShopElement>& element : shop.shopElements) {
    if (!element || !element->packageId) continue;
    // The limits hold product ids while an element names a package id, so each id is translated
    // before the comparison.
    if (std::ranges::find(taken, GetProductId(*element->packageId)) != taken.end()) continue;
    selected.push_back(element);
  }
  return selected;
}

void ShopInWeekHandler::OnEnable() {
  PurchaseHandler::onPurchaseSuccess().Add([this] { SpecialPackageHandler(); }, this);
  // Hiding comes first because InstIAPPackage returns early when there is no record or no shop for
  // the day, which would leave the old cards showing.
  ClearIAPPackageData();
  InstIAPPackage();
}

void ShopInWeekHandler::OnDisable() { PurchaseHandler::onPurchaseSuccess().RemoveOwner(this); }

void ShopInWeekHandler::ClearIAPPackageData() {
  for (const engine::Handle<orvix::UIIAPPackage>& widget : uIIAPPackages) {
    if (widget) widget->Owner().SetActive(false);
  }
}

orvix::UIIAPPackage* ShopInWeekHandler::MakeWidget() {
  engine::SceneObject& made = engine::scene::Instantiate(iapPackageTemplate.name, &Owner());
  // A new card stays inactive until InstIAPPackage has given it a package.
  made.SetActive(false);
  // Sets the card's own offset and scale to neutral values under the parent, whatever the template
  // carries.
  made.SetLocalPosition({0, 0, 0});
  made.SetLocalScale({1, 1, 1});
  orvix::UIIAPPackage* widget = made.GetComponent<orvix::UIIAPPackage>();
  if (!widget) engine::LogError("The weekly shop's template {} holds no package widget", iapPackageTemplate.name);
  uIIAPPackages.emplace_back(widget);
  return widget;
}

void ShopInWeekHandler::InstIAPPackage() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record || !record->todayShop) return;
  todayShopConfig = record->todayShop;
  const std::vector<std::shared_ptr<ShopElement>> selected = OnSale(*todayShopConfig);
  // With 3 cards and 5 elements two cards are made; with 3 cards and 2 elements none is made, and
  // the loop below hides the third.
  while (uIIAPPackages.size() < selected.size()) {
    if (!MakeWidget()) return;
  }
  std::shared_ptr<orvix::UserStore> store = orvix::UserStore::Ins();
  for (std::size_t index = 0; index < uIIAPPackages.size(); ++index) {
    orvix::UIIAPPackage* widget = uIIAPPackages[index].Get();
    if (!widget) continue;
    if (index >= selected.size()) {
      widget->Owner().SetActive(false);
      continue;
    }
    // The id is set before the card is activated, so anything the card does on activation finds
    // this package and not the one it showed before.
    widget->packageId = *selected[index]->packageId;
    widget->Owner().SetActive(true);
    widget->SetData(store ? store->Find(widget->packageId.id) : nullptr);
  }
}

// Hides the matching cards without rebuilding the list. The cards stay in uIIAPPackages for reuse,
// and the next InstIAPPackage asks OnSale again what to show.
void ShopInWeekHandler::SpecialPackageHandler() {
  const std::string& bought = PurchaseHandler::iapIdIsBuying();
  for (const engine::Handle<orvix::UIIAPPackage>& widget : uIIAPPackages) {
    if (widget && GetProductId(widget->packageId) == bought) widget->Owner().SetActive(false);
  }
}

}  // namespace game
