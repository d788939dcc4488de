#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/player/store/in_store_package.h"

namespace orvix {

// A plain buy button for one package: its title, description and price, the
// promotion's price while a promotion runs with the normal price beside it. It
// can be pressed only while the store prices the package.
class UIIAPButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIIAPButton>& type);

  void Start() override;
  void OnEnable() override;

  void SetData(std::shared_ptr<orvix::InStorePackage> package);
  virtual void UpdateUI();
  virtual void OnPurchaseClicked();

  const std::shared_ptr<orvix::InStorePackage>& GetInStorePackage() const { return package_; }
  // The promotion's product while the promotion lasts.
  std::string ProductId() const;

  IAPPackageId packageId{-1};
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> descriptionText;
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::Text> promotionPriceText;
  std::function<void(UIIAPButton&)> onPerformPurchase;

 private:
  engine::Button* OwnButton();

  std::shared_ptr<orvix::InStorePackage> package_;
  engine::Handle<engine::Button> button_;
  bool buttonLooked_ = false;
};

}  // namespace orvix
