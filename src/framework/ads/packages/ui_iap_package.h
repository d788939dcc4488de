#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/save/base_user_data.h"
#include "framework/foundation/notify/observer.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/panels/rewards/ui_reward_detail.h"
#include "framework/player/store/in_store_package.h"
#include "framework/player/store/in_store_package_group.h"
#include "framework/ui/countdown/ui_count_down_time.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// One in-store package: its icon, texts, rewards, stock, price (and the price
// before a promotion), the promotion with its count-down, sale and decoration
// badges, the free and first-take doubling marks, and its buy button. With a
// packageId it finds its package itself and follows it for its life; without
// one it is given a package and follows it while enabled. It starts following
// only once the store's price list is ready.
class UIIAPPackage : public BaseUIData<std::shared_ptr<orvix::InStorePackage>>, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIIAPPackage>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetData(std::shared_ptr<orvix::InStorePackage> package) override;
  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;
  virtual void UpdateUI();
  virtual void UpdatePromotion();
  // The buy click: grants the package, then tells onPerformPurchase when it was
  // granted.
  virtual void OnPurchaseClicked();

  const std::shared_ptr<orvix::InStorePackage>& GetInStorePackage() const { return package_; }
  const std::shared_ptr<InStorePackageGroup>& Group() const { return group_; }
  // The promotion ticker; null until a promotion has needed it.
  orvix::TickInterval* GetTickInterval() const { return ticker_.Get(); }

  IAPPackageId packageId{-1};
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Button> purchaseButton;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> descriptionText;
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::Text> oldPriceText;
  engine::Handle<UIRewardDetail> rewards;
  engine::Handle<engine::Text> quantityText;
  std::string quantityParamName = "count";
  engine::Handle<engine::SceneObject> promotionNode;
  engine::Handle<engine::Image> promotionIcon;
  engine::Handle<UICountDownTime> promotionTime;
  engine::Handle<engine::Text> promotionDescriptionText;
  engine::Handle<engine::SceneObject> saleOffNode;
  engine::Handle<engine::Text> saleOffText;
  engine::Handle<engine::SceneObject> decorNode;
  engine::Handle<engine::Image> decorBackground;
  engine::Handle<engine::Text> decorText;
  engine::Handle<engine::SceneObject> freeNode;
  engine::Handle<engine::SceneObject> freeNotifyNode;
  engine::Handle<engine::SceneObject> outStockNode;
  engine::Handle<engine::SceneObject> x2Node;
  bool hideWhenUnavailable = true;
  bool hideWhenOutStock = false;
  std::function<void(UIIAPPackage&)> onPerformPurchase;

 protected:
  engine::LocalizedText* TitleLoc();
  engine::LocalizedText* DescLoc();
  engine::LocalizedText* PromoDescLoc();
  engine::LocalizedText* DecorLoc();
  engine::LocalizedText* QuantityParam();

 private:
  bool FixedPackage() const { return packageId.id != -1; }
  void Subscribe();
  void Unsubscribe();
  void WaitForPrices();
  void UpdateFree(const IAPPackage& detail);
  void UpdatePaid(const IAPPackage& detail);
  void UpdateCommon(const IAPPackage& detail);
  void OnPromotionTick();
  static engine::LocalizedText* LocOf(const engine::Handle<engine::Text>& label);

  std::shared_ptr<orvix::InStorePackage> package_;
  std::shared_ptr<InStorePackageGroup> group_;
  engine::Handle<orvix::TickInterval> ticker_;
  // The part subscribed to, so that the same one is left.
  std::weak_ptr<BaseUserData> store_;
  bool waitingForPrices_ = false;
};

}  // namespace orvix
