#pragma once

#include "engine/core/reflection.h"
#include "framework/ads/packages/ui_iap_package.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

class ShopElement;

// The day's special offer: the first package of the day's weekly shop, closing once a package has been taken.
class SpecialOfferPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "SpecialOffer";

  static void Reflect(engine::TypeInfo<SpecialOfferPopup>& type);

  // Null, and nothing opens, on a day whose shop is absent or holds no package; the open one while it is open.
  static SpecialOfferPopup* Show();
  static SpecialOfferPopup* ins();
  // The package on offer today; null when there is none.
  static std::shared_ptr<ShopElement> TodayOffer();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<orvix::UIIAPPackage> uiIapPackage;
};

}  // namespace game
