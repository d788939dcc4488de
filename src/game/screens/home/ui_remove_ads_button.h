#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/save/base_user_data.h"

namespace game {

// Opens the no-ads offer; gone for good once ad removal is bought.
class UIRemoveAdsButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIRemoveAdsButton>& type);

  // The first button on this object or below it.
  engine::Button* Button();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Show();
  void OnCheckVip(orvix::BaseUserData& data);

  engine::Handle<engine::Button> _button;
  // Handed to the no-ads popup.
  bool isShowPurchase = false;
};

}  // namespace game
