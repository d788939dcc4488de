#pragma once

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/ads/packages/ui_iap_package.h"

namespace game {

// A package widget that also tells its screen when its buy button was pressed.
class UIIAPPackageExt : public orvix::UIIAPPackage {
 public:
  static void Reflect(engine::TypeInfo<UIIAPPackageExt>& type);

  void OnPurchaseClicked() override;

  engine::Event<> OnIAPClick;
};

}  // namespace game
