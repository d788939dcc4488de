#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/core/reflection.h"
#include "game/screens/popups/base_popup_ext.h"

namespace game {

// The coin packages, in a list that scrolls once the popup has opened. Opened from home it closes when a package
// has been taken; opened in a level it stays for another.
class ShopCoinPopup : public BasePopupExt {
 public:
  static constexpr const char* kPopupName = "ShopCoin";

  static void Reflect(engine::TypeInfo<ShopCoinPopup>& type);

  static ShopCoinPopup* Show(bool isShopIngame);
  static void Dismiss();
  // The popup opened last; null once dismissed.
  static ShopCoinPopup* ins();

  void OnEnable() override;
  void OnDisable() override;
  void OnShow() override;
  void OnShowDone() override;

  bool IsShopIngame() const { return isShopIngame; }

  engine::Handle<engine::ScrollView> scroll;

 private:
  void SetScrolling(bool on);
  void OnPurchaseSuccess();

  bool isShopIngame = false;
};

}  // namespace game
