#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/data/save/base_user_data.h"
#include "framework/player/shops/shop_item.h"
#include "framework/ui/lists/base_ui_data.h"
#include "framework/ui/prices/ui_price.h"

namespace orvix {

// One offer row of a shop panel: the offer's icon or its item's widget, its
// name, its amount, its price and a button that buys or selects it. While
// enabled it follows the offer and the balance of the price's currency.
class UIShopItem : public BaseUIData<std::shared_ptr<orvix::ShopItem>> {
 public:
  static void Reflect(engine::TypeInfo<UIShopItem>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Binding the offer already bound does nothing; another one redraws at once.
  void SetData(std::shared_ptr<orvix::ShopItem> offer) override;
  virtual void UpdateUI();

  const std::shared_ptr<orvix::ShopItem>& GetShopItem() const { return shopItem_; }
  // The localisation component of nameText, looked up once; null when there is
  // none.
  engine::LocalizedText* NameLoc();
  bool OutStock() const;
  bool UserCanPay() const;

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::SceneObject> instanceContainer;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> valueText;
  bool alwaysShowValue = true;
  engine::Handle<UIPrice> price;
  engine::Handle<engine::Button> button;
  bool selectable = false;
  engine::Handle<engine::SceneObject> outStockNode;
  engine::Handle<engine::SceneObject> uiInstance;
  std::function<void(UIShopItem&)> onShopItemClicked;

 private:
  void Subscribe();
  void Unsubscribe();
  void OnDataUpdated(BaseUserData& part);
  BaseUserData::Handler Handler() { return BaseUserData::Handler::Bind(*this, &UIShopItem::OnDataUpdated); }

  std::shared_ptr<orvix::ShopItem> shopItem_;
  // The parts and scopes subscribed to, kept so that the same ones are left.
  std::weak_ptr<BaseUserData> currencies_;
  std::weak_ptr<BaseUserData> shops_;
  std::string currencyScope_;
  std::string shopScope_;
  bool subscribed_ = false;
  engine::Handle<engine::LocalizedText> nameLoc_;
  bool nameLocLooked_ = false;
};

}  // namespace orvix
