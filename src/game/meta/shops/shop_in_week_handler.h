#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/template_name.h"
#include "framework/ads/packages/ui_iap_package.h"
#include "framework/data/ids/typed_ids.h"

namespace game {

class ShopConfig;
class ShopElement;

// The day's weekly shop as a list of package cards, made from a template under this object; a special package the
// player has taken today stays out of the list.
class ShopInWeekHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<ShopInWeekHandler>& type);

  // The product id of the package definition with that id; "" when there is none.
  static std::string GetProductId(const orvix::IAPPackageId& id);
  // The elements of the day's shop still on sale today, in order.
  static std::vector<std::shared_ptr<ShopElement>> OnSale(const ShopConfig& shop);

  void OnEnable() override;
  void OnDisable() override;

  void InstIAPPackage();
  void ClearIAPPackageData();
  void SpecialPackageHandler();

  engine::TemplateName iapPackageTemplate;
  std::shared_ptr<ShopConfig> todayShopConfig;
  std::vector<engine::Handle<orvix::UIIAPPackage>> uIIAPPackages;

 private:
  orvix::UIIAPPackage* MakeWidget();
};

}  // namespace game
