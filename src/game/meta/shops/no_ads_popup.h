#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "framework/data/save/base_user_data.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// Offers the removal of ads, with or without the package to take; it closes as soon as the player has no ads.
class NoAdsPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "NoAds";

  static void Reflect(engine::TypeInfo<NoAdsPopup>& type);

  static NoAdsPopup* Show(bool isShowPurchaseNode);

  void SetParams(const orvix::PopupParams& params) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShow() override;

  engine::Handle<engine::SceneObject> purchaseNode;

 private:
  void CheckVip(orvix::BaseUserData& data);
  void Close();

  bool isShowPurchaseNode = false;
  bool vipBeforeShow_ = false;
  bool closing_ = false;
};

}  // namespace game
